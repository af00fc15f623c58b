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

    LazyRows {
        width: parent.width
        spacing: 0.5 * Theme.rem
        estimate: 3.5 * Theme.rem
        visible: HistoryModel.ready
        Accessible.role: Accessible.List
        model: HistoryModel.rows
        row: HistoryRow {
            required property var model
            width: parent.width
            day: model.modelData
            onClicked: Router.navigate("/summary/" + day.date)
        }
    }
}
