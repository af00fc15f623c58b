import QtQuick
import Gladwhirl

// The past days, newest first, each a link to its wins.
PageLayout {
    id: page
    implicitHeight: contentHeight

    Component.onCompleted: HistoryModel.active = true
    Component.onDestruction: HistoryModel.active = false

    PageHeader {
        width: parent.width
        visible: HistoryModel.ready
        title: Texts.t("summary.history")
    }

    EmptyState {
        width: parent.width
        visible: HistoryModel.ready && HistoryModel.rows.length === 0
        title: Texts.t("summary.noHistory")
    }

    Column {
        width: parent.width
        spacing: 0.5 * Theme.rem
        visible: HistoryModel.ready
        Accessible.role: Accessible.List
        Repeater {
            model: HistoryModel.rows
            HistoryRow {
                required property var modelData
                width: parent.width
                day: modelData
                onClicked: Router.navigate("/summary/" + modelData.date)
            }
        }
    }
}
