import QtQuick
import Gladwhirl

// The current route's screen, created when its route shows and dropped when it leaves, so each
// visit starts afresh and hidden screens cost nothing. A query change alone keeps the screen
// (the Focus screen replaces "?wrap=1" itself). A screen that cannot be built is reported
// through `failed`, so the shell can put the error screen in place of the routes.
Item {
    id: host

    // Screen name → its file under screens/, filled in as the screens are built. A route whose
    // screen is not listed shows the shell alone.
    readonly property var files: ({
        "today": "today/TodayScreen.qml",
        "focus": "focus/FocusScreen.qml",
        "settings": "settings/SettingsScreen.qml",
        "onboarding": "onboarding/TourScreen.qml",
        "plan": "plan/PlanScreen.qml",
        "parking": "parking/ParkingScreen.qml",
        "summary": "summary/SummaryScreen.qml",
        "summaryDay": "summary/SummaryScreen.qml",
        "history": "summary/HistoryScreen.qml",
        "calendar": "calendar/CalendarScreen.qml",
        "shutdown": "shutdown/ShutdownScreen.qml",
        "help": "help/HelpScreen.qml",
        "projects": "projects/ProjectsScreen.qml",
        "project": "projects/ProjectScreen.qml",
        "tasks": "tasks/TasksScreen.qml",
        "habits": "habits/HabitsScreen.qml",
        "habitNew": "habits/HabitEditorScreen.qml",
        "habit": "habits/HabitEditorScreen.qml"
    })

    // Each screen's component once made is kept: Qt's type cache drops types nothing holds once
    // it grows, and building them again on the next visit leaves a little behind each time.
    property var components: ({})
    readonly property string screenKey: Router.screen + JSON.stringify(Router.params)
    readonly property Item screen: loader.item
    signal failed(string errorText)

    onScreenKeyChanged: load()
    Component.onCompleted: load()

    function load() {
        const file = files[Router.screen]
        if (!file) {
            loader.sourceComponent = null
            return
        }
        const component = components[file] || Qt.createComponent(Qt.resolvedUrl("../screens/" + file))
        if (component.status === Component.Error) {
            console.warn("[gladwhirl] screen", Router.screen, "failed to load:", component.errorString())
            host.failed(component.errorString())
            return
        }
        components[file] = component
        // The same screen for other parameters (another day's wins, another project) is built
        // afresh too: a Loader given the component it holds keeps its item.
        if (loader.sourceComponent === component)
            loader.sourceComponent = null
        loader.sourceComponent = component
    }

    Loader {
        id: loader
        width: host.width
        onStatusChanged: {
            if (status === Loader.Error)
                host.failed(sourceComponent ? sourceComponent.errorString() : "")
        }
    }
    implicitHeight: loader.item ? loader.item.implicitHeight : 0
}
