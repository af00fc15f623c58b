import QtQuick
import Gladwhirl

// The "pop" entrance of dialogs, toasts and cards: from transparent at 90 % to opaque at 103 %
// (60 % of the way), settling at full size. With reduced motion `play()` lands on the end state.
SequentialAnimation {
    id: pop
    property Item target

    function play() {
        stop()
        if (Theme.motionScale === 0) {
            target.opacity = 1
            target.scale = 1
        } else {
            start()
        }
    }

    ParallelAnimation {
        NumberAnimation {
            target: pop.target; property: "opacity"; from: 0; to: 1
            duration: 0.6 * Theme.popDuration
            easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOut
        }
        NumberAnimation {
            target: pop.target; property: "scale"; from: 0.9; to: 1.03
            duration: 0.6 * Theme.popDuration
            easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOut
        }
    }
    NumberAnimation {
        target: pop.target; property: "scale"; to: 1
        duration: 0.4 * Theme.popDuration
        easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOut
    }
}
