/*
 * Converts UTF-8 strings to QString for row values, with an absent optional becoming a null
 * QString.
 */
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace gw {

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

inline QString qs(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace gw
