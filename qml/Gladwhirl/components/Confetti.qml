import QtQuick
import Gladwhirl

// A burst of confetti from the middle of its parent, played once as it appears. It takes no
// clicks and says nothing to assistive technology.
Item {
    id: root
    property int count: 14
    // Off for a burst held at one moment (set `elapsed` instead).
    property bool autoPlay: true
    // Milliseconds into the burst.
    property real elapsed: 0
    readonly property real duration: DrawnGeometry.confettiBurstMs(count)
    readonly property var frames: DrawnGeometry.confettiFrames(count, elapsed)

    anchors.centerIn: parent
    width: 0
    height: 0
    enabled: false
    Accessible.ignored: true

    // With reduced motion the burst lands on its end at once.
    function burst() {
        flight.stop()
        if (Theme.reducedMotion) {
            elapsed = duration
            return
        }
        flight.restart()
    }

    NumberAnimation {
        id: flight
        objectName: "flight"
        target: root
        property: "elapsed"
        from: 0
        to: root.duration
        duration: root.duration
    }

    Component.onCompleted: {
        if (autoPlay)
            burst()
    }

    Repeater {
        model: root.count
        Rectangle {
            id: piece
            required property int index
            readonly property var frame: root.frames[piece.index]
            objectName: "piece" + piece.index
            width: frame.size
            height: frame.size
            radius: frame.size / 2
            x: frame.x - width / 2
            y: frame.y - height / 2
            scale: frame.scale
            opacity: frame.opacity
            color: Theme[frame.colour]
        }
    }
}
