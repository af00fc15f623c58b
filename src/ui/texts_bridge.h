#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace gw {

// The text catalogue for QML: `Texts.t("app.loading")`, with values by name.
class TextsBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QString t(const QString& key, const QVariantMap& values = {}) const;
};

} // namespace gw
