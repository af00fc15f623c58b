#include "ui/shell/focus_target.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace gw {

namespace {

TargetKind textKindOf(const QObject* item) {
    if (item->inherits("QQuickTextInput"))
        return TargetKind::TextInput;
    // A text area is also a QQuickTextEdit, so it must be tested before that base class or it
    // would come out as Editable.
    if (item->inherits("QQuickTextArea"))
        return TargetKind::TextArea;
    if (item->inherits("QQuickTextEdit"))
        return TargetKind::Editable;
    if (item->inherits("QQuickComboBox"))
        return TargetKind::Select;
    return TargetKind::None;
}

// Controls are known by their class; anything else that says what it is through its
// `Accessible.role` counts as that.
TargetKind pressableKindOf(QObject* item) {
    if (item->inherits("QQuickSwitch") || item->inherits("QQuickSwitchDelegate"))
        return TargetKind::Switch;
    if (item->inherits("QQuickRadioButton") || item->inherits("QQuickRadioDelegate"))
        return TargetKind::Radio;
    if (item->inherits("QQuickCheckBox") || item->inherits("QQuickCheckDelegate"))
        return TargetKind::Checkbox;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    // An item without an accessible interface reads as having no role.
    switch (accessible ? accessible->role() : QAccessible::NoRole) {
    case QAccessible::Link:
        return TargetKind::Link;
    case QAccessible::RadioButton:
        return TargetKind::Radio;
    case QAccessible::CheckBox:
        return TargetKind::Checkbox;
    case QAccessible::PushButton:
        return TargetKind::Button;
    default:
        break;
    }
    // Switches, radios and check boxes are abstract buttons too, so this general test has to come
    // last.
    return item->inherits("QQuickAbstractButton") ? TargetKind::Button : TargetKind::None;
}

} // namespace

TargetKind targetKindOf(const QQuickItem* focusItem) {
    if (!focusItem)
        return TargetKind::None;
    if (const TargetKind kind = textKindOf(focusItem); kind != TargetKind::None)
        return kind;
    for (auto* item = const_cast<QQuickItem*>(focusItem); item; item = item->parentItem()) {
        if (const TargetKind kind = pressableKindOf(item); kind != TargetKind::None)
            return kind;
    }
    return TargetKind::None;
}

TypedKey typedKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {event.key(),
            event.text(),
            modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::MetaModifier),
            modifiers.testFlag(Qt::ShiftModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

bool modalDialogOpen(const QQuickWindow* window) {
    if (!window)
        return false;
    // Popups are plain objects in the window's object tree; their items sit in the overlay.
    const QList<QObject*> objects = window->findChildren<QObject*>();
    return std::any_of(objects.begin(), objects.end(), [](const QObject* object) {
        return object->inherits("QQuickPopup") && object->property("modal").toBool() &&
               object->property("visible").toBool();
    });
}

} // namespace gw
