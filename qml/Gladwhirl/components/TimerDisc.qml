import QtQuick
import QtQuick.Shapes
import Gladwhirl

// The countdown pie that shrinks as a block runs, with the caller's content centred on top.
// Drawn on a 200 × 200 canvas scaled to `size`; a new `remaining` redraws only the wedge.
Item {
    id: root
    property real remaining: 1
    property string phase: "focus"
    property color color: Theme.coral
    property real size: 280
    property string label: ""
    default property alias content: centre.data

    readonly property var look: DrawnGeometry.discPhaseLook(phase)

    implicitWidth: size
    implicitHeight: size
    width: implicitWidth
    height: implicitHeight

    // Qt has no timer role; a clock is the nearest thing screen readers know.
    Accessible.role: Accessible.Clock
    Accessible.name: label

    component Circle: ShapePath {
        id: circle
        property real radius
        startX: DrawnGeometry.discCanvas / 2 + circle.radius
        startY: DrawnGeometry.discCanvas / 2
        PathAngleArc {
            centerX: DrawnGeometry.discCanvas / 2
            centerY: DrawnGeometry.discCanvas / 2
            radiusX: circle.radius
            radiusY: circle.radius
            startAngle: 0
            sweepAngle: 360
        }
    }

    Item {
        id: canvas
        objectName: "discCanvas"
        width: DrawnGeometry.discCanvas
        height: DrawnGeometry.discCanvas
        scale: root.size / DrawnGeometry.discCanvas
        transformOrigin: Item.TopLeft

        Item {
            id: breathing
            anchors.fill: parent

            Shape {
                anchors.fill: parent
                Circle {
                    radius: DrawnGeometry.discTrackRadius
                    fillColor: Theme.surface2
                    strokeColor: "transparent"
                }
                ShapePath {
                    fillColor: "transparent"
                    strokeColor: Theme.border
                    strokeWidth: 1.5
                    capStyle: ShapePath.RoundCap
                    PathSvg { path: DrawnGeometry.discTicksPath }
                }
            }

            // Its own item, so that the once-a-second change leaves the other shapes alone.
            Shape {
                id: wedge
                objectName: "wedge"
                anchors.fill: parent
                opacity: root.look.wedgeOpacity
                ShapePath {
                    fillColor: root.color
                    strokeColor: "transparent"
                    PathSvg {
                        objectName: "wedgePath"
                        path: DrawnGeometry.discWedgePath(root.remaining)
                    }
                }
            }

            Shape {
                objectName: "wrapUpRing"
                anchors.fill: parent
                visible: root.look.wrapUpRing
                Circle {
                    radius: DrawnGeometry.discWrapUpRingRadius
                    fillColor: "transparent"
                    strokeColor: Theme.sun
                    strokeWidth: 3
                }
            }

            Shape {
                objectName: "bellRing"
                anchors.fill: parent
                visible: root.look.bellRing
                Circle {
                    radius: DrawnGeometry.discBellRingRadius
                    fillColor: "transparent"
                    strokeColor: Theme.teal
                    strokeWidth: 4
                    strokeStyle: ShapePath.DashLine
                    // Qt counts dashes in stroke widths: 2 px on, 8 px off at width 4.
                    dashPattern: [0.5, 2]
                    capStyle: ShapePath.RoundCap
                }
            }

            Shape {
                anchors.fill: parent
                Circle {
                    radius: DrawnGeometry.discHoleRadius
                    fillColor: Theme.surface
                    strokeColor: "transparent"
                }
            }

            SequentialAnimation {
                objectName: "breathe"
                running: root.look.wrapUpRing && !Theme.reducedMotion
                loops: Animation.Infinite
                onStopped: {
                    breathing.opacity = 1
                    breathing.scale = 1
                }
                ParallelAnimation {
                    NumberAnimation { target: breathing; property: "opacity"; to: 0.92; duration: Theme.breatheDuration / 2; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
                    NumberAnimation { target: breathing; property: "scale"; to: 1.015; duration: Theme.breatheDuration / 2; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
                }
                ParallelAnimation {
                    NumberAnimation { target: breathing; property: "opacity"; to: 1; duration: Theme.breatheDuration / 2; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
                    NumberAnimation { target: breathing; property: "scale"; to: 1; duration: Theme.breatheDuration / 2; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
                }
            }
        }
    }

    // The caller's content, each piece centred on the disc (placed rather than sized by
    // childrenRect, which loops when the content's size follows the box it sits in).
    Item {
        id: centre
        anchors.fill: parent
        function centreAll() {
            for (let i = 0; i < children.length; ++i) {
                const piece = children[i]
                piece.x = Qt.binding(() => (centre.width - piece.width) / 2)
                piece.y = Qt.binding(() => (centre.height - piece.height) / 2)
            }
        }
        onChildrenChanged: centreAll()
        Component.onCompleted: centreAll()
    }
}
