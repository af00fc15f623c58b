#pragma once

// Why shortcuts are not registered, as one message (`Platform::kShortcutStatusEvent`):
// {"refused": {accelerator: reason}, "skipped": {setting: reason}}, and where a desktop that picks
// the keys itself said which run a registered one, {"given": {accelerator: keys}}. The desktop
// refuses an accelerator; the application skips a shortcut by the name of the setting that holds
// it, as two equal accelerators cannot be told apart by their text.

#include <nlohmann/json.hpp>

#include <string>

namespace gw {

class ShortcutStatus {
public:
    // `given`: the keys the desktop runs it with, in its own words; empty when it said none.
    void registered(const std::string& accelerator, const std::string& given = {});
    void refused(const std::string& accelerator, const std::string& reason);
    void skipped(const std::string& setting, const std::string& reason);
    // Every shortcut unregistered: the next registrations answer afresh.
    void clear();

    const nlohmann::json& message() const { return message_; }

private:
    static nlohmann::json empty();
    void forgetGiven(const std::string& accelerator);

    nlohmann::json message_ = empty();
};

// Why the shortcut of `setting`, holding `accelerator`, is not registered according to `message`;
// empty when it is, or the message says nothing of it. A skipped shortcut was never offered to the
// desktop, whatever it says of equal keys.
std::string shortcutStatusReason(const nlohmann::json& message, const std::string& setting,
                                 const std::string& accelerator);

// The keys the desktop said run `accelerator`, according to `message`; empty when it said none.
std::string shortcutGivenKeys(const nlohmann::json& message, const std::string& accelerator);

// Whether `message` says the desktop holds no global shortcut for any program.
bool shortcutsUnsupported(const nlohmann::json& message);

} // namespace gw
