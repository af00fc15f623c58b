import QtQuick
import Gladwhirl

// The review list that sorts open thoughts one by one: in full on the Parking lot, compact (with
// a limit) between blocks and at the close of the day. Kept thoughts leave this showing only.
Column {
    id: review
    // 0: every open thought.
    property int limit: 0
    property bool compact: false
    readonly property int count: list.count

    spacing: 0.5 * Theme.rem

    Component.onCompleted: ParkingLot.attach()
    Component.onDestruction: ParkingLot.detach()

    ParkingReviewList {
        id: list
        lot: ParkingLot
        limit: review.limit
    }

    Text {
        objectName: "sortedLine"
        visible: review.compact && list.count === 0
        text: Texts.t("parking.reviewed") + " ✓"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font.family: Theme.fontBody
        font.pixelSize: Theme.smallSize
        color: Theme.textMuted
    }

    Repeater {
        model: list
        ParkingThoughtRow {
            width: review.width
            compact: review.compact
            projects: ParkingLot.projectChoices
            onMoveToProject: projectId => list.moveToProject(itemId, projectId)
            onMakeTask: list.makeTask(itemId)
            onKeep: list.keep(itemId)
            onDismiss: list.dismiss(itemId)
        }
    }
}
