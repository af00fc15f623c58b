#include "app/shortcut_status.h"

#include "core/hotkey_clash.h"

namespace gw {
namespace {

constexpr const char* kRefused = "refused";
constexpr const char* kSkipped = "skipped";
constexpr const char* kGiven = "given";

std::string textIn(const nlohmann::json& message, const char* part, const std::string& name) {
    const auto within = message.find(part);
    if (within == message.end() || !within->is_object())
        return {};
    const auto reason = within->find(name);
    return reason != within->end() && reason->is_string() ? reason->get<std::string>() : "";
}

} // namespace

// Both parts start as objects because erasing by key throws on a null JSON value.
nlohmann::json ShortcutStatus::empty() {
    return {{kRefused, nlohmann::json::object()}, {kSkipped, nlohmann::json::object()}};
}

void ShortcutStatus::registered(const std::string& accelerator, const std::string& given) {
    message_[kRefused].erase(accelerator);
    forgetGiven(accelerator);
    if (!given.empty())
        message_[kGiven][accelerator] = given;
}

void ShortcutStatus::refused(const std::string& accelerator, const std::string& reason) {
    message_[kRefused][accelerator] = reason;
    forgetGiven(accelerator);
}

// Only a message that tells keys carries the part that holds them.
void ShortcutStatus::forgetGiven(const std::string& accelerator) {
    const auto given = message_.find(kGiven);
    if (given == message_.end())
        return;
    given->erase(accelerator);
    if (given->empty())
        message_.erase(given);
}

void ShortcutStatus::skipped(const std::string& setting, const std::string& reason) {
    message_[kSkipped][setting] = reason;
}

void ShortcutStatus::clear() {
    message_ = empty();
}

std::string shortcutStatusReason(const nlohmann::json& message, const std::string& setting,
                                 const std::string& accelerator) {
    std::string reason = textIn(message, kSkipped, setting);
    if (reason.empty() && !accelerator.empty())
        reason = textIn(message, kRefused, accelerator);
    return reason;
}

std::string shortcutGivenKeys(const nlohmann::json& message, const std::string& accelerator) {
    return accelerator.empty() ? std::string() : textIn(message, kGiven, accelerator);
}

bool shortcutsUnsupported(const nlohmann::json& message) {
    const auto refused = message.find(kRefused);
    if (refused == message.end() || !refused->is_object())
        return false;
    for (const auto& reason : *refused) {
        if (reason.is_string() && reason.get<std::string>() == kHotkeyUnsupported)
            return true;
    }
    return false;
}

} // namespace gw
