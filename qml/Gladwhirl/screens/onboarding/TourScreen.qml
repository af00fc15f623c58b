import QtQuick
import QtQuick.Controls.Basic as Basic
import Gladwhirl
import "../../controls/scrolling.js" as Scrolling

// The welcome tour, drawn without the shell: a narrow centred column that walks through the
// five steps. Each visit starts afresh from the settings.
Flickable {
    id: screen
    implicitHeight: contentHeight
    contentWidth: width
    contentHeight: column.implicitHeight + 4 * Theme.rem
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Basic.ScrollBar.vertical: Basic.ScrollBar {}

    Component.onCompleted: {
        TourModel.active = true
        TourModel.begin()
    }
    Component.onDestruction: TourModel.active = false

    Column {
        id: column
        x: (screen.width - width) / 2
        y: 2 * Theme.rem
        width: Math.min(screen.width, 36 * Theme.rem) - 2.5 * Theme.rem
        spacing: 1.5 * Theme.rem

        Item {
            width: parent.width
            height: Math.max(wordmark.height, skip.height)
            Wordmark {
                id: wordmark
                anchors.verticalCenter: parent.verticalCenter
                size: 24
            }
            Button {
                id: skip
                objectName: "tourSkip"
                visible: TourModel.step < 4
                anchors.right: parent.right
                variant: "ghost"
                size: "sm"
                text: Texts.t("onboarding.skip")
                onClicked: {
                    if (TourModel.skip())
                        Router.navigate("/")
                }
            }
        }

        Text {
            objectName: "tourStepLine"
            visible: text.length > 0
            text: TourModel.stepLine
            font.family: Theme.fontBody
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
            color: Theme.textMuted
            Accessible.role: Accessible.StatusBar
            Accessible.name: text
        }

        Loader {
            id: stepLoader
            width: parent.width
            sourceComponent: [welcome, projects, habits, hours, finish][TourModel.step]
            // Each step opens at its top, not where the last one was scrolled to.
            onLoaded: Scrolling.toTop(screen)
        }
    }

    Component {
        id: welcome
        TourWelcome {
            onSetUp: TourModel.goTo(1)
            onSample: TourModel.useSample()
        }
    }
    Component {
        id: projects
        TourProjects {
            onBack: TourModel.goTo(0)
            onNext: TourModel.goTo(2)
        }
    }
    Component {
        id: habits
        TourHabits {
            onBack: TourModel.goTo(1)
            onNext: TourModel.goTo(3)
        }
    }
    Component {
        id: hours
        TourHours {
            onBack: TourModel.goTo(2)
            onDone: TourModel.finish()
        }
    }
    Component {
        id: finish
        TourFinish {
            onStartFirst: {
                TourModel.startFirstBlock()
                Router.navigate("/")
            }
            onLookAround: Router.navigate("/")
        }
    }
}
