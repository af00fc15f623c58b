#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <vector>

#include "core/records.h"
#include "ui/actions/screen_model.h"

namespace gw {

// The Parking lot screen's model and the source of every review list: the open thoughts read
// from the repository whenever the count of open thoughts changes, the active projects, and the
// sorting actions. Several lists can show at once (the screen, a block's transition, the close
// of the day), so each list that appears calls `attach` and `detach` instead of setting `active`.
class ParkingLot : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(int parkingOpen READ parkingOpen NOTIFY parkingOpenChanged)
    Q_PROPERTY(QString captureHint READ captureHint NOTIFY captureHintChanged)
    // {id, label} of each active project, for the rows' pickers.
    Q_PROPERTY(QVariantList projectChoices READ projectChoices NOTIFY thoughtsChanged)
public:
    explicit ParkingLot(ActionFailures& failures, Clock now = wallClockMs,
                        QObject* parent = nullptr);

    int parkingOpen() const { return parkingOpen_; }
    QString captureHint() const { return captureHint_; }
    QVariantList projectChoices() const;
    const std::vector<ParkingItem>& thoughts() const { return thoughts_; }
    const std::vector<Project>& projects() const { return projects_; }

    Q_INVOKABLE void attach();
    Q_INVOKABLE void detach();

    // The add field: false when the store refused, so the field keeps the text.
    Q_INVOKABLE bool add(const QString& text);
    bool moveToProject(const std::string& itemId, const std::string& projectId,
                       const std::string& text);
    bool makeTask(const std::string& itemId, const std::string& text);
    bool dismiss(const std::string& itemId);

Q_SIGNALS:
    void parkingOpenChanged();
    void captureHintChanged();
    void thoughtsChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void reload();

    int users_ = 0;
    int parkingOpen_ = 0;
    QString captureHint_;
    std::vector<ParkingItem> thoughts_;
    std::vector<Project> projects_;
};

} // namespace gw
