#pragma once

#include "ui/shell/shell_keys.h"

#include <cstdint>
#include <optional>

namespace gw {

// Keys that keep coming at typing pace after the field they were typed into has gone (the bell
// took the note card away) are the rest of a sentence, not commands: they are dropped instead of
// running shortcuts or pressing whatever took the field's focus. A key typed into a field starts
// or feeds the sentence; a pause, a key that is not typing (Tab, Escape, an arrow, a combination)
// or a pointer press ends it, and so does Enter in a one-line field, which submits.
//
// Space and Enter presses that follow a control they took away ("Did it" pressed with Enter, then
// Enter again) were meant for it too, not for the control the focus was handed on to; they are
// dropped the same way, unless the screen itself placed the focus on a control of its choosing
// (the next step's named button), which is where the next press is expected. Letters are not
// presses: Ctrl+3 and then n still open the new-project field at once.
class TypingBurst {
public:
    // Longest pause between two keys that still counts as one stretch of typing.
    static constexpr std::int64_t PAUSE_MS = 1500;

    // Whether to drop `press`, whose target is `target`, pressed at `nowMs`.
    bool drops(const TypedKey& press, TargetKind target, std::int64_t nowMs);

    // The focused control went away at `nowMs`; it counts when Space or Enter just pressed it.
    void controlWent(std::int64_t nowMs);
    // After that, the screen put the focus on a control on purpose.
    void focusPlaced() { goneMs_.reset(); }

    // The user pointed somewhere: what comes next is meant for there.
    void interrupt();

private:
    std::optional<std::int64_t> sentenceMs_;
    std::optional<std::int64_t> goneMs_;
    std::optional<std::int64_t> lastPressMs_;
};

} // namespace gw
