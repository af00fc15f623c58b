import QtQuick
import Gladwhirl

// Less to More over the five heat fills, then what the marks mean. Seen, not announced.
Flow {
    spacing: Theme.rem
    Accessible.ignored: true

    Row {
        spacing: 0.25 * Theme.rem
        LegendText { text: Texts.t("calendar.less") }
        Repeater {
            model: 5
            HeatSwatch {
                required property int index
                anchors.verticalCenter: parent.verticalCenter
                width: 0.75 * Theme.rem
                height: width
                radius: 4
                level: index
            }
        }
        LegendText { text: Texts.t("calendar.more") }
    }
    LegendText { text: Texts.t("calendar.legend") }

    component LegendText: Text {
        font.family: Theme.fontBody
        font.pixelSize: Theme.extraSmallSize
        color: Theme.textMuted
    }
}
