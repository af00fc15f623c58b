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
                Scale { id: bodyScale; origin.x: body.width * 0.5; origin.y: body.height * 0.9 },
                Rotation { id: bodyTurn; origin.x: body.width * 0.5; origin.y: body.height * 0.9 },
                Translate { id: bodyLift }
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
                transform: Rotation { id: headTurn; origin.x: body.width * 0.58; origin.y: body.height * 0.3 }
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

    SequentialAnimation {
        id: shrugMotion
        running: false
        ParallelAnimation {
            NumberAnimation { target: bodyLift; property: "y"; to: -0.04 * MascotArt.height; duration: 360; easing.type: Easing.InOutQuad }
            NumberAnimation { target: bodyScale; property: "xScale"; to: 1.03; duration: 360; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: bodyLift; property: "y"; to: 0; duration: 540; easing.type: Easing.InOutQuad }
            NumberAnimation { target: bodyScale; property: "xScale"; to: 1; duration: 540; easing.type: Easing.InOutQuad }
        }
    }

    function replay() {
        if (Theme.reducedMotion)
            return
        if (pose === "shrug")
            shrugMotion.restart()
    }
    onPoseChanged: replay()
    onReplayKeyChanged: replay()
    Component.onCompleted: replay()
}
