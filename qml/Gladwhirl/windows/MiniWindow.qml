import QtQuick
import QtQuick.Window
import Gladwhirl

Window {
    title: Texts.t("host.miniTitle")
    color: Theme.surface
    visible: false
}
