import QtQuick
import QtQuick.Window
import Gladwhirl

Window {
    title: Texts.t("host.captureTitle")
    color: Theme.surface
    visible: false
}
