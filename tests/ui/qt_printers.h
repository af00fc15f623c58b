#pragma once

#include <QMap>
#include <QString>

#include <ostream>

// Readable failure messages for the Qt values the UI tests compare.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QMap<QString, QString>& map, std::ostream* out) {
    *out << '{';
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        *out << ' ' << it.key().toStdString() << '=' << it.value().toStdString();
    *out << " }";
}
