/*
 * Lets QML look up catalogue texts by turning its values into the catalogue's own parameters.
 */
#include "ui/texts_bridge.h"

#include "core/texts.h"

namespace gw {

QString TextsBridge::t(const QString& key, const QVariantMap& values) const {
    TextParams params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QVariant& v = it.value();
        // A JavaScript number can arrive as an integer or a double, so both go in as integers;
        // other types go in as strings.
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
            v.typeId() == QMetaType::Double)
            params.emplace(it.key().toStdString(), v.toLongLong());
        else
            params.emplace(it.key().toStdString(), v.toString().toStdString());
    }
    return QString::fromStdString(gw::t(key.toStdString(), params));
}

} // namespace gw
