#include "ui/shell/typing_burst.h"

#include <Qt>

namespace gw {

namespace {

bool isField(TargetKind target) {
    return target == TargetKind::TextInput || target == TargetKind::TextArea ||
           target == TargetKind::Editable;
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A key that writes into a field: a character (Shift allowed), Space, Enter, or an erasing key.
bool isTypingKey(const TypedKey& press) {
    if (press.ctrl || press.meta || press.alt)
        return false;
    if (press.key == Qt::Key_Space || isEnter(press.key) || press.key == Qt::Key_Backspace ||
        press.key == Qt::Key_Delete)
        return true;
    return !press.text.isEmpty() && press.text.at(0).isPrint();
}

// Space or Enter alone: what presses the focused control.
bool pressesControl(const TypedKey& press) {
    return !press.ctrl && !press.meta && !press.alt &&
           (press.key == Qt::Key_Space || isEnter(press.key));
}

// Shift on its way to a capital or a colon, or Caps Lock, belongs to whatever is typed next.
bool isModifierAlone(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
           key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

// Keeps a stretch going when `nowMs` comes soon enough after its last key.
bool continues(std::optional<std::int64_t>& lastMs, std::int64_t nowMs) {
    if (!lastMs || nowMs - *lastMs > TypingBurst::PAUSE_MS)
        return false;
    lastMs = nowMs;
    return true;
}

} // namespace

bool TypingBurst::drops(const TypedKey& press, TargetKind target, std::int64_t nowMs) {
    if (isModifierAlone(press.key))
        return false;
    const bool typing = isTypingKey(press);
    if (isField(target)) {
        lastPressMs_.reset();
        goneMs_.reset();
        const bool submits = target == TargetKind::TextInput && isEnter(press.key);
        if (typing && !submits)
            sentenceMs_ = nowMs;
        else
            sentenceMs_.reset();
        return false;
    }
    const bool pressing = pressesControl(press);
    if ((typing && continues(sentenceMs_, nowMs)) || (pressing && continues(goneMs_, nowMs)))
        return true;
    sentenceMs_.reset();
    goneMs_.reset();
    if (pressing)
        lastPressMs_ = nowMs;
    else
        lastPressMs_.reset();
    return false;
}

void TypingBurst::controlWent(std::int64_t nowMs) {
    if (lastPressMs_ && nowMs - *lastPressMs_ <= PAUSE_MS)
        goneMs_ = nowMs;
}

void TypingBurst::interrupt() {
    sentenceMs_.reset();
    goneMs_.reset();
    lastPressMs_.reset();
}

} // namespace gw
