import QtQuick
import Gladwhirl

// The rows of one section in a card, 1 rem padding across.
Card {
    id: card
    default property alias rows: column.data
    width: parent ? parent.width : 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: Theme.rem
    rightPadding: Theme.rem
    contentItem: Column {
        id: column
        width: card.availableWidth
    }
}
