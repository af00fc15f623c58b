import QtQuick
import Gladwhirl

// Step 0: who the app is, and the two ways on.
Column {
    id: step
    signal setUp()
    signal sample()
    width: parent ? parent.width : 0
    spacing: 1.5 * Theme.rem

    Component.onCompleted: getStarted.forceActiveFocus()

    Row {
        width: parent.width
        spacing: Theme.rem
        Mascot { id: mascot; size: 120; pose: "celebrate" }
        TourHeading {
            anchors.verticalCenter: mascot.verticalCenter
            width: parent.width - mascot.width - parent.spacing
            title: Texts.t("onboarding.welcomeTitle")
        }
    }
    Text {
        width: parent.width
        text: Texts.t("onboarding.welcomeBody")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        wrapMode: Text.Wrap
        font.family: Theme.fontBody
        font.pixelSize: Theme.bodySize
        lineHeightMode: Text.FixedHeight
        lineHeight: Theme.lineHeight * font.pixelSize
        color: Theme.text
    }
    Column {
        width: parent.width
        spacing: 0.5 * Theme.rem
        Repeater {
            model: ["point1", "point2", "point3", "point4"]
            Row {
                required property string modelData
                spacing: 0.5 * Theme.rem
                Icon { name: "check"; color: Theme.teal; size: 18; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: Texts.t("onboarding." + parent.modelData)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.bodySize
                    color: Theme.text
                }
            }
        }
    }
    Column {
        width: parent.width
        spacing: 0.75 * Theme.rem
        Button {
            id: getStarted
            objectName: "tourGetStarted"
            width: parent.width
            variant: "primary"
            size: "lg"
            text: Texts.t("onboarding.getStarted")
            onClicked: step.setUp()
        }
        Button {
            objectName: "tourSample"
            width: parent.width
            variant: "secondary"
            size: "lg"
            text: Texts.t("onboarding.useSample")
            onClicked: step.sample()
        }
    }
}
