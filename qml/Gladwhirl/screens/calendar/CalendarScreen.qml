import QtQuick
import Gladwhirl

// The month calendar: squares that fill with focus time, each a link to that day's wins. The
// month lives in the address; moving replaces it, so Back leaves the calendar.
PageLayout {
    id: page
    implicitHeight: contentHeight

    Component.onCompleted: {
        CalendarModel.query = Router.query.month || ""
        CalendarModel.active = true
    }
    Component.onDestruction: CalendarModel.active = false

    Connections {
        target: Router
        function onRouteChanged() { CalendarModel.query = Router.query.month || "" }
    }

    function move(step) { Router.replace(CalendarModel.location(step)) }

    PageHeader {
        width: parent.width
        title: Texts.t("calendar.title")
        subtitle: Texts.t("calendar.subtitle")
        helpTopic: "calendar"
        onHelpRequested: topic => Router.navigate("/help?topic=" + topic)
        Button {
            variant: "ghost"
            size: "sm"
            iconName: "list"
            text: Texts.t("calendar.listView")
            onClicked: Router.navigate("/history")
        }
    }

    Flow {
        width: parent.width
        spacing: 0.5 * Theme.rem
        Button {
            objectName: "previousMonth"
            variant: "ghost"
            size: "icon"
            iconName: "chevron-left"
            text: Texts.t("calendar.previous")
            onClicked: page.move(-1)
        }
        Text {
            objectName: "monthTitle"
            height: 2.5 * Theme.rem
            width: Math.max(10 * Theme.rem, implicitWidth)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: CalendarModel.title
            font.family: Theme.fontDisplay
            font.pixelSize: 1.125 * Theme.rem
            font.weight: Theme.headingWeight
            color: Theme.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Button {
            objectName: "nextMonth"
            variant: "ghost"
            size: "icon"
            iconName: "chevron-right"
            text: Texts.t("calendar.next")
            onClicked: page.move(1)
        }
        Button {
            anchors.verticalCenter: undefined
            visible: !CalendarModel.isCurrentMonth
            variant: "soft"
            size: "sm"
            y: (2.5 * Theme.rem - height) / 2
            text: Texts.t("calendar.thisMonth")
            onClicked: page.move(0)
        }
    }

    Flow {
        objectName: "totals"
        width: parent.width
        visible: CalendarModel.totals.length > 0
        spacing: 0.5 * Theme.rem
        Accessible.role: Accessible.List
        Accessible.name: Texts.t("calendar.totals")
        Repeater {
            model: CalendarModel.totals
            Rectangle {
                required property string modelData
                implicitWidth: chipText.implicitWidth + 1.5 * Theme.rem
                implicitHeight: chipText.implicitHeight + 0.5 * Theme.rem
                radius: height / 2
                color: Theme.surface2
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: parent.modelData
                    font.family: Theme.fontBody
                    font.pixelSize: Theme.smallSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
            }
        }
    }

    Card {
        width: parent.width
        padding: (page.roomy ? 1 : 0.5) * Theme.rem
        CalendarGrid {
            width: parent.width
            roomy: page.roomy
            title: CalendarModel.title
            weekdays: CalendarModel.weekdays
            cells: CalendarModel.cells
            onOpenDay: date => Router.navigate("/summary/" + date)
        }
    }

    HeatLegend { width: parent.width }
}
