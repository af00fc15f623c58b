import QtQuick
import Gladwhirl

// The help search: 3 rem high with a search icon at the left and, while it holds text, a
// button that empties it. Escape empties it too.
Input {
    id: field
    signal cleared()

    implicitHeight: 3 * Theme.rem
    leftPadding: 2.5 * Theme.rem
    rightPadding: (text.length > 0 ? 2.75 : 0.75) * Theme.rem
    placeholderText: Texts.t("help.searchPlaceholder")
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    Accessible.name: Texts.t("help.searchLabel")
    Accessible.searchEdit: true

    Keys.onEscapePressed: event => {
        event.accepted = text.length > 0
        if (event.accepted)
            field.cleared()
    }

    Icon {
        x: 0.875 * Theme.rem
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: 18
        color: Theme.textMuted
    }

    Button {
        objectName: "helpClear"
        visible: field.text.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 0.375 * Theme.rem
        anchors.verticalCenter: parent.verticalCenter
        variant: "ghost"
        size: "icon"
        iconName: "x"
        text: Texts.t("help.clear")
        onClicked: {
            field.cleared()
            field.forceActiveFocus()
        }
    }
}
