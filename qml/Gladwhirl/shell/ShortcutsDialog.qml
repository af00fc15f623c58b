import QtQuick
import QtQuick.Layouts
import Gladwhirl

// "?": every keyboard shortcut, and the way to every help topic.
Dialog {
    id: dialog
    signal allTopicsRequested()

    title: Texts.t("shortcuts.title")

    ColumnLayout {
        width: parent.width
        spacing: Theme.rem
        ShortcutList {}
        Button {
            variant: "ghost"
            size: "sm"
            iconName: "lifebuoy"
            text: Texts.t("help.allTopics")
            onClicked: dialog.allTopicsRequested()
        }
    }
}
