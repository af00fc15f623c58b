import QtQuick
import Gladwhirl
import "../../controls/scrolling.js" as Scrolling

// The Plan screen: the session builder when there is no plan yet or a new one is asked for,
// otherwise today's session. Which face shows is the model's choice.
Item {
    id: screen
    implicitHeight: face.item ? face.item.implicitHeight : 0

    Component.onCompleted: {
        PlanModel.active = true
        PlanModel.showAddress(Router.query.new || "")
    }
    Component.onDestruction: PlanModel.active = false

    // A query change keeps the screen, so the face follows the address here.
    Connections {
        target: Router
        function onRouteChanged() {
            if (Router.screen === "plan")
                PlanModel.showAddress(Router.query.new || "")
        }
    }

    // Back to the session view; the address loses the builder's query.
    function closeBuilder() {
        PlanModel.closeBuilder()
        if (Router.query.new !== undefined || Router.query.minutes !== undefined)
            Router.replace("/plan")
    }
    // Saved here, not in the builder: a stored plan can swap the builder for the session view
    // at once, and whatever the builder's own handler meant to do next would be lost with it.
    function save(go) {
        const location = PlanBuilder.save(go)
        if (location.length === 0)
            return
        closeBuilder()
        Router.navigate(location)
    }

    Loader {
        id: face
        width: screen.width
        height: screen.height
        sourceComponent: PlanModel.builder ? builder : sessionView
        // The other face is another page: it opens at its top.
        onLoaded: Scrolling.toTop(screen)
    }
    Component {
        id: builder
        PlanBuilderFace {
            onCancelled: screen.closeBuilder()
            onSaveRequested: go => screen.save(go)
        }
    }
    Component {
        id: sessionView
        PlanSessionView {}
    }
}
