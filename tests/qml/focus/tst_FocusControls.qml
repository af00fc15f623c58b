import QtQuick
import QtTest
import Gladwhirl

// The Focus control group: when its buttons wrap, every row stands in the middle.
Item {
    id: host
    width: 800
    height: 400

    Component {
        id: controlsComponent
        FocusControls {
            timer: ({ paused: true, extendText: "+15 min" })
            steps: ({ resumeFor: true, extend: true, opensWrapUp: true })
            resumeForText: "Resume for just 5 minutes"
        }
    }

    TestCase {
        name: "FocusControls"
        when: windowShown

        function middleOf(first, last, controls) {
            const left = first.mapToItem(controls, 0, 0).x
            const right = last.mapToItem(controls, last.width, 0).x
            return (left + right) / 2
        }

        // Paused in a 600 px column: Resume, the short resume and +15 min on the first row,
        // Wrap up and Skip on the second, both rows centred.
        function test_wrappedRowsAreCentred() {
            const controls = createTemporaryObject(controlsComponent, host, { width: 600 })
            waitForRendering(controls)
            const pause = findChild(controls, "pauseButton")
            const extend = findChild(controls, "extendButton")
            const wrap = findChild(controls, "wrapButton")
            const skip = findChild(controls, "skipButton")
            verify(wrap.y > pause.y, "the controls did not wrap")
            compare(wrap.y, skip.y)
            fuzzyCompare(middleOf(pause, extend, controls), controls.width / 2, 1)
            fuzzyCompare(middleOf(wrap, skip, controls), controls.width / 2, 1)
        }
    }
}
