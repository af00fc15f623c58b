import QtQuick
import QtQuick.Layouts
import Gladwhirl

// "Welcome back!": asks whether an absence during a running block counts. Open exactly while the
// store waits for the answer; every way out answers, and Escape or a click outside counts it.
Dialog {
    id: dialog
    // The question's source: the Away model, or a stand-in in tests.
    property var away: Away

    open: away.open
    title: Texts.t("focus.awayTitle")
    onCloseRequested: away.resolve(true)
    initialFocus: count

    Column {
        width: parent.width
        spacing: 1.25 * Theme.rem
        RowLayout {
            width: parent.width
            spacing: Theme.rem
            Mascot {
                Layout.alignment: Qt.AlignTop
                size: 64
                pose: "checkin"
            }
            MutedText {
                Layout.fillWidth: true
                text: dialog.away.body
            }
        }
        Flow {
            anchors.right: parent.right
            width: Math.min(parent.width, dontCount.implicitWidth + count.implicitWidth + spacing)
            spacing: 0.5 * Theme.rem
            Button {
                id: dontCount
                objectName: "awayDontCount"
                text: Texts.t("focus.awayDontCount")
                onClicked: dialog.away.resolve(false)
            }
            Button {
                id: count
                objectName: "awayCount"
                variant: "primary"
                text: Texts.t("focus.awayCount")
                onClicked: dialog.away.resolve(true)
            }
        }
    }
}
