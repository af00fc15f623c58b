#pragma once

#include <QObject>
#include <QString>

namespace gw {

class Router;

// Whether the sidebar's Organise group is open, remembered in a small file beside the database.
// A file that cannot be read leaves the group open; one that cannot be written forgets quietly.
class OrganiseState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY changed)
    // The collapsed header stands in for the current item hidden under it.
    Q_PROPERTY(bool headerCurrent READ headerCurrent NOTIFY changed)
public:
    static constexpr const char* kKey = "gw.nav.organiseOpen";

    OrganiseState(const QString& filePath, const Router& router, QObject* parent = nullptr);

    // The file in the per-user configuration folder that also holds the database.
    static QString defaultFilePath();

    bool open() const { return open_; }
    bool headerCurrent() const;

    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void changed();

private:
    QString filePath_;
    const Router& router_;
    bool open_ = true;
};

} // namespace gw
