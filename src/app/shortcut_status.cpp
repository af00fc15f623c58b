#include "app/shortcut_status.h"

#include "core/hotkey_clash.h"

namespace gw {
namespace {

constexpr const char* kRefused = "refused";
constexpr const char* kSkipped = "skipped";

std::string reasonIn(const nlohmann::json& message, const char* part, const std::string& name) {
    const auto within = message.find(part);
    if (within == message.end() || !within->is_object())
        return {};
    const auto reason = within->find(name);
    return reason != within->end() && reason->is_string() ? reason->get<std::string>() : "";
}

} // namespace

nlohmann::json ShortcutStatus::empty() {
    return {{kRefused, nlohmann::json::object()}, {kSkipped, nlohmann::json::object()}};
}

void ShortcutStatus::registered(const std::string& accelerator) {
    message_[kRefused].erase(accelerator);
}

void ShortcutStatus::refused(const std::string& accelerator, const std::string& reason) {
    message_[kRefused][accelerator] = reason;
}

void ShortcutStatus::skipped(const std::string& setting, const std::string& reason) {
    message_[kSkipped][setting] = reason;
}

void ShortcutStatus::clear() {
    message_ = empty();
}

std::string shortcutStatusReason(const nlohmann::json& message, const std::string& setting,
                                 const std::string& accelerator) {
    std::string reason = reasonIn(message, kSkipped, setting);
    if (reason.empty() && !accelerator.empty())
        reason = reasonIn(message, kRefused, accelerator);
    return reason;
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
