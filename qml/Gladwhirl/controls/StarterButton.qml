import QtQuick
import Gladwhirl

// "Just a few minutes": starting small. What it starts is the caller's.
Button {
    // The setting starterMinutes; `label` replaces the whole text when given.
    property int minutes: 5
    property string label: ""

    size: "lg"
    iconName: "timer"
    iconSize: 20
    text: label.length > 0 ? label : Texts.t("today.starter", { count: minutes })
    toolTip: Texts.t("today.starterHint")
}
