#include "ui/keys/focus_keeper.h"

#include <algorithm>
#include <iterator>

namespace gw {

namespace {

// Something a user can act on by keyboard, shown and enabled: not a scope or a pane.
bool isControl(const QQuickItem* item) {
    return item && item->isVisible() && item->isEnabled() && item->activeFocusOnTab();
}

// The nearest control on one side of `item` in the tab order. From a hidden control whose row
// hid with it, Qt 6.4 first answers with one of its parents, which is no control: go on from
// there, a bounded number of steps so that a chain without controls ends.
QQuickItem* neighbour(QQuickItem* item, bool forward) {
    constexpr int kMostSteps = 32;
    QQuickItem* next = item->nextItemInFocusChain(forward);
    for (int step = 0; step < kMostSteps && next && next != item && !isControl(next); ++step)
        next = next->nextItemInFocusChain(forward);
    return next;
}

std::vector<QPointer<QQuickItem>> parentsOf(QQuickItem* item) {
    std::vector<QPointer<QQuickItem>> parents;
    for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem())
        parents.emplace_back(parent);
    return parents;
}

// How far up from the gone control `candidate` meets its line of parents: the smaller, the
// closer the two stood.
std::ptrdiff_t distance(const QQuickItem* candidate,
                        const std::vector<QPointer<QQuickItem>>& parents) {
    for (const QQuickItem* item = candidate; item; item = item->parentItem()) {
        const auto found = std::find(parents.begin(), parents.end(), item);
        if (found != parents.end())
            return std::distance(parents.begin(), found);
    }
    return static_cast<std::ptrdiff_t>(parents.size());
}

// Controls keep how they got the focus (their ring shows for the keyboard's reasons only); the
// successor gets it the same way.
Qt::FocusReason focusReasonOf(const QQuickItem* item) {
    const QVariant reason = item->property("focusReason");
    return reason.isValid() ? static_cast<Qt::FocusReason>(reason.toInt()) : Qt::OtherFocusReason;
}

} // namespace

FocusKeeper::FocusKeeper(QObject* parent) : QObject(parent) {}

void FocusKeeper::setWindow(QQuickWindow* window) {
    if (window == window_)
        return;
    QObject::disconnect(focusWatch_);
    QObject::disconnect(visibleWatch_);
    watched_ = {};
    window_ = window;
    if (window_)
        focusWatch_ =
            connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::follow);
    follow();
    Q_EMIT windowChanged();
}

void FocusKeeper::setScreens(QQuickItem* screens) {
    if (screens == screens_)
        return;
    screens_ = screens;
    Q_EMIT screensChanged();
}

void FocusKeeper::follow() {
    QObject::disconnect(visibleWatch_);
    const Watched previous = watched_;
    watched_ = {};
    QQuickItem* item = window_ ? window_->activeFocusItem() : nullptr;
    if (isControl(item)) {
        watched_ = {item, parentsOf(item), focusReasonOf(item)};
        visibleWatch_ = connect(item, &QQuickItem::visibleChanged, this, &FocusKeeper::hidden);
        if (!rescuing_)
            Q_EMIT focusPlaced();
    }
    // A control being destroyed or taken out of the window (a Loader's step) still exists
    // while the focus leaves it: look once the change is done.
    if (previous.item && !isControl(item))
        QMetaObject::invokeMethod(
            this,
            [this, previous] {
                // By then the screen that replaced it may have placed the focus itself.
                const bool gone = !previous.item || !previous.item->window();
                if (gone && window_ && !isControl(window_->activeFocusItem()))
                    rescueSoon(previous);
            },
            Qt::QueuedConnection);
    // A control learns how it got the focus after the window says it has it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (watched_.item)
                watched_.reason = focusReasonOf(watched_.item);
        },
        Qt::QueuedConnection);
}

void FocusKeeper::hidden() {
    if (!watched_.item || watched_.item->isVisible())
        return;
    Watched gone = watched_;
    gone.reason = focusReasonOf(gone.item);
    // No more keys for it; this moves the focus to its scope and calls follow().
    gone.item->setFocus(false);
    // A dialog that closed gives the focus back where it came from itself.
    for (const QQuickItem* item = gone.item; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return;
    }
    rescueSoon(gone);
}

void FocusKeeper::rescueSoon(const Watched& gone) {
    Q_EMIT controlWent();
    // After the change that took the control away has finished: what replaces it exists then.
    QMetaObject::invokeMethod(
        this, [this, gone] { rescue(gone); }, Qt::QueuedConnection);
}

bool FocusKeeper::screenWentWith(const QQuickItem* alive) const {
    if (!screens_)
        return false;
    if (alive == screens_ || alive->isAncestorOf(screens_))
        return true;
    // Inside the screens' host but outside the screen it shows now: the host's own parts.
    const auto* screen = qobject_cast<QQuickItem*>(screens_->property("screen").value<QObject*>());
    return screens_->isAncestorOf(alive) &&
           !(screen && (alive == screen || screen->isAncestorOf(alive)));
}

void FocusKeeper::rescue(const Watched& gone) {
    if (!window_ || isControl(window_->activeFocusItem()))
        return;
    QQuickItem* target = nullptr;
    if (gone.item && gone.item->window()) {
        QQuickItem* before = neighbour(gone.item, false);
        QQuickItem* after = neighbour(gone.item, true);
        const bool beforeOk = isControl(before) && before != gone.item;
        const bool afterOk = isControl(after) && after != gone.item;
        if (beforeOk && afterOk)
            target =
                distance(before, gone.parents) < distance(after, gone.parents) ? before : after;
        else
            target = afterOk ? after : beforeOk ? before : nullptr;
    } else {
        const auto alive =
            std::find_if(gone.parents.begin(), gone.parents.end(),
                         [](const QPointer<QQuickItem>& parent) { return !parent.isNull(); });
        if (alive != gone.parents.end() && screenWentWith(*alive)) {
            // Its whole screen went: the next one starts with the focus at its top, where Tab
            // goes on into it and Space is the shortcut again rather than a press of a button.
            target = screens_;
        } else if (alive != gone.parents.end()) {
            QQuickItem* first = (*alive)->nextItemInFocusChain(true);
            target = isControl(first) ? first : nullptr;
        }
    }
    if (!target)
        return;
    rescuing_ = true;
    target->forceActiveFocus(gone.reason);
    rescuing_ = false;
}

} // namespace gw
