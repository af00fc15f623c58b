import QtQuick
import Gladwhirl

// The Parking lot: park a thought by hand, and sort the open ones.
PageLayout {
    id: screen
    implicitHeight: contentHeight

    Component.onCompleted: ParkingLot.attach()
    Component.onDestruction: ParkingLot.detach()

    PageHeader {
        width: parent.width
        title: Texts.t("parking.title")
        subtitle: Texts.t("parking.subtitle")
        helpTopic: "parking"
        onHelpRequested: topic => Router.navigate("/help?topic=" + topic)
    }

    Column {
        width: parent.width
        spacing: 0.375 * Theme.rem
        Input {
            id: addField
            objectName: "parkingAdd"
            width: parent.width
            placeholderText: Texts.t("parking.placeholder")
            Accessible.name: Texts.t("parking.inputLabel")
            // Blanks store nothing and still empty the field; a refused save keeps the text.
            onAccepted: {
                if (ParkingLot.add(text))
                    text = ""
            }
        }
        Text {
            width: parent.width
            text: ParkingLot.captureHint
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            wrapMode: Text.Wrap
            font.family: Theme.fontBody
            font.pixelSize: Theme.extraSmallSize
            color: Theme.textMuted
        }
    }

    EmptyState {
        visible: ParkingLot.parkingOpen === 0
        width: parent.width
        title: Texts.t("parking.empty")
        body: Texts.t("parking.emptyBody")
    }

    Loader {
        width: parent.width
        active: ParkingLot.parkingOpen > 0
        visible: active
        sourceComponent: ParkingReview { width: parent ? parent.width : 0 }
    }
}
