import QtQuick
import Gladwhirl

// The drawn elements side by side for looking at them: the disc at five fractions (columns) in
// each phase (rows), one large disc with content, the five poses, the wordmark, the icon and a
// confetti burst held in mid-flight.
Rectangle {
    id: root
    readonly property real gap: 24
    implicitWidth: content.implicitWidth + 2 * gap
    implicitHeight: content.implicitHeight + 2 * gap
    color: Theme.bg

    Column {
        id: content
        x: root.gap
        y: root.gap
        spacing: root.gap

        Row {
            spacing: root.gap
            Grid {
                columns: 5
                spacing: 16
                Repeater {
                    model: 20
                    TimerDisc {
                        required property int index
                        size: 120
                        phase: ["focus", "wrapUp", "bell", "paused"][Math.floor(index / 5)]
                        remaining: [1, 0.75, 0.5, 0.25, 0][index % 5]
                    }
                }
            }
            TimerDisc {
                size: 280
                remaining: 0.6
                phase: "wrapUp"
                color: Theme.teal
                Text {
                    text: "12:30"
                    font.family: Theme.fontDisplay
                    font.weight: Font.DemiBold
                    font.pixelSize: 40
                    color: Theme.text
                }
            }
        }

        Row {
            spacing: root.gap
            Repeater {
                model: ["idle", "celebrate", "nod", "shrug", "checkin"]
                Mascot {
                    required property string modelData
                    pose: modelData
                }
            }
            Item {
                width: 200
                height: 96
                Confetti {
                    autoPlay: false
                    elapsed: 600
                }
            }
        }

        Row {
            spacing: root.gap
            Wordmark { anchors.verticalCenter: parent.verticalCenter }
            Wordmark { size: 48; anchors.verticalCenter: parent.verticalCenter }
            AppIcon { anchors.verticalCenter: parent.verticalCenter }
            AppIcon { size: 64; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
