import QtQuick
import QtQuick.Shapes
import Gladwhirl

// The wobblebird. Its height is `size`; the head group moves apart from the body for the head
// animations. Poses: idle, celebrate, nod, shrug, checkin.
Item {
    id: root
    property real size: 96
    property string pose: "idle"
    property string title: ""
    property int replayKey: 0

    implicitHeight: size
    implicitWidth: size * MascotArt.width / MascotArt.height
    width: implicitWidth
    height: implicitHeight

    Accessible.role: title.length > 0 ? Accessible.Graphic : Accessible.NoRole
    Accessible.name: title
    Accessible.ignored: title.length === 0

    readonly property real unit: size / MascotArt.height
    readonly property color ink: Theme.coral
    readonly property color detail: Theme.bg

    component Stroke: ShapePath {
        property alias svg: pathSvg.path
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { id: pathSvg }
    }
    component Fill: ShapePath {
        property alias svg: pathSvg.path
        strokeColor: "transparent"
        PathSvg { id: pathSvg }
    }

    Item {
        id: body
        width: MascotArt.width
        height: MascotArt.height
        scale: root.unit
        transformOrigin: Item.TopLeft

        Item {
            id: bodyMotion
            anchors.fill: parent
            transform: [
                Scale { id: bodyScale; objectName: "bodyScale"; origin.x: body.width * 0.5; origin.y: body.height * 0.9 },
                Rotation { id: bodyTurn; objectName: "bodyTurn"; origin.x: body.width * 0.5; origin.y: body.height * 0.9 },
                Translate { id: bodyLift; objectName: "bodyLift" }
            ]

            Shape {
                anchors.fill: parent
                antialiasing: true
                Stroke { svg: MascotArt.standingLeg; strokeColor: root.ink; strokeWidth: MascotArt.standingLegWidth }
                Stroke { svg: MascotArt.bentLeg; strokeColor: root.ink; strokeWidth: MascotArt.bentLegWidth }
                Fill { svg: MascotArt.body; fillColor: root.ink }
                Stroke { svg: MascotArt.wingLine; strokeColor: root.detail; strokeWidth: MascotArt.wingLineWidth }
            }

            Shape {
                id: head
                anchors.fill: parent
                antialiasing: true
                transform: Rotation { id: headTurn; objectName: "headTurn"; origin.x: body.width * 0.58; origin.y: body.height * 0.3 }
                Stroke { svg: MascotArt.neck; strokeColor: root.ink; strokeWidth: MascotArt.neckWidth }
                Fill { svg: MascotArt.head; fillColor: root.ink }
                Fill { svg: MascotArt.beak; fillColor: root.ink }
                Stroke { svg: MascotArt.beakLine; strokeColor: root.detail; strokeWidth: MascotArt.beakLineWidth }
                Stroke {
                    objectName: "eye"
                    svg: root.pose === "shrug" ? MascotArt.eyeFlat : MascotArt.eyeHappy
                    strokeColor: root.detail
                    strokeWidth: MascotArt.eyeWidth
                }
            }
        }
    }

    // One motion per pose, in the key frames of its animation; each span eases on its own.
    SequentialAnimation {
        id: hopMotion
        objectName: "hop"
        loops: 2
        ParallelAnimation {
            NumberAnimation { target: bodyLift; property: "y"; to: -0.1 * MascotArt.height; duration: 0.3 * Theme.hopDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
            NumberAnimation { target: bodyTurn; property: "angle"; to: -4; duration: 0.3 * Theme.hopDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
        }
        ParallelAnimation {
            NumberAnimation { target: bodyLift; property: "y"; to: 0; duration: 0.3 * Theme.hopDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
            NumberAnimation { target: bodyTurn; property: "angle"; to: 3; duration: 0.3 * Theme.hopDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
        }
        NumberAnimation { target: bodyTurn; property: "angle"; to: 0; duration: 0.4 * Theme.hopDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
    }

    SequentialAnimation {
        id: nodMotion
        objectName: "nod"
        loops: 2
        NumberAnimation { target: headTurn; property: "angle"; to: 9; duration: 0.35 * Theme.nodDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
        NumberAnimation { target: headTurn; property: "angle"; to: -2; duration: 0.35 * Theme.nodDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
        NumberAnimation { target: headTurn; property: "angle"; to: 0; duration: 0.3 * Theme.nodDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
    }

    SequentialAnimation {
        id: shrugMotion
        objectName: "shrug"
        ParallelAnimation {
            NumberAnimation { target: bodyLift; property: "y"; to: -0.04 * MascotArt.height; duration: 0.4 * Theme.shrugDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
            NumberAnimation { target: bodyScale; property: "xScale"; to: 1.03; duration: 0.4 * Theme.shrugDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
        }
        ParallelAnimation {
            NumberAnimation { target: bodyLift; property: "y"; to: 0; duration: 0.6 * Theme.shrugDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
            NumberAnimation { target: bodyScale; property: "xScale"; to: 1; duration: 0.6 * Theme.shrugDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
        }
    }

    SequentialAnimation {
        id: tiltMotion
        objectName: "tilt"
        NumberAnimation { target: headTurn; property: "angle"; to: -8; duration: 0.5 * Theme.tiltDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
        NumberAnimation { target: headTurn; property: "angle"; to: 0; duration: 0.5 * Theme.tiltDuration; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOut }
    }

    readonly property var motions: ({ celebrate: hopMotion, nod: nodMotion, shrug: shrugMotion, checkin: tiltMotion })

    function rest() {
        for (const pose in motions)
            motions[pose].stop()
        bodyLift.y = 0
        bodyTurn.angle = 0
        bodyScale.xScale = 1
        headTurn.angle = 0
    }
    // Drawn afresh: whatever moved stops, and the pose's own motion starts from rest.
    function replay() {
        rest()
        const motion = motions[pose]
        if (motion && !Theme.reducedMotion)
            motion.start()
    }
    onPoseChanged: replay()
    onReplayKeyChanged: replay()
    Component.onCompleted: replay()
    Connections {
        target: Theme
        function onReducedMotionChanged() {
            if (Theme.reducedMotion)
                root.rest()
        }
    }
}
