import QtQuick
import QtQuick.Window
import Gladwhirl

// The mini timer: a small always-on-top window the host shows and hides.
Window {
    title: Texts.t("host.miniTitle")
    color: Theme.surface
    visible: false

    MiniTimerPanel { anchors.fill: parent }
}
