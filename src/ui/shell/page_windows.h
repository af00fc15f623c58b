#pragma once

#include <QObject>

namespace gw {

// Where a host without windows of its own (the browser page) draws the capture window and the
// mini timer: inside the main window, as an overlay and a floating panel. The desktop leaves both
// closed; the shell draws what is open.
class PageWindows : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool captureOpen READ captureOpen NOTIFY changed)
    Q_PROPERTY(bool miniOpen READ miniOpen NOTIFY changed)
public:
    using QObject::QObject;

    bool captureOpen() const { return captureOpen_; }
    bool miniOpen() const { return miniOpen_; }
    void setCaptureOpen(bool open);
    void setMiniOpen(bool open);

Q_SIGNALS:
    void changed();

private:
    bool captureOpen_ = false;
    bool miniOpen_ = false;
};

} // namespace gw
