import QtQuick
import Gladwhirl

// One dot per day of a month: teal for a full day, a teal ring for a tiny one, otherwise the
// border colour (faded for days still to come); today's dot has a thin ring around it.
// One image for assistive technology, named by the caller.
Flow {
    id: dots
    property int daysInMonth: 30
    // Day of the month that is today; days after it are still to come. For a past month pass a
    // day past its end, for a month to come 0.
    property int today: 0
    // Day number → "full" or "tiny".
    property var results: ({})
    property string title: ""

    spacing: 3
    Accessible.role: Accessible.Graphic
    Accessible.name: title

    Repeater {
        model: dots.daysInMonth
        delegate: Item {
            required property int index
            readonly property int day: index + 1
            readonly property string result: dots.results[day] || ""
            objectName: "day" + day
            width: 8
            height: 8
            Accessible.ignored: true

            Rectangle {
                objectName: "dot"
                anchors.fill: parent
                radius: width / 2
                color: parent.result === "full" ? Theme.teal
                     : parent.result === "tiny" ? "transparent" : Theme.border
                opacity: parent.result === "" && parent.day > dots.today ? 0.4 : 1
                border.width: parent.result === "tiny" ? 2 : 0
                border.color: Theme.teal
            }
            Rectangle {
                objectName: "todayRing"
                visible: parent.day === dots.today
                anchors.fill: parent
                anchors.margins: -2
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b, 0.5)
            }
        }
    }
}
