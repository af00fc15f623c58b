#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/records.h"
#include "ui/parking/parking_lot.h"

namespace gw {

// One showing of the review list: the open thoughts of the lot without those kept during this
// showing, at most `limit` of them. Rows are keyed by the thought's id, so sorting one thought
// removes its row and leaves the others (and their pickers) as they were.
class ParkingReviewList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The ParkingLot singleton.
    Q_PROPERTY(QObject* lot READ lot WRITE setLot NOTIFY lotChanged)
    // 0: no limit.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { ItemIdRole = Qt::UserRole + 1, TextRole, ChipRole, PickerStartRole };

    explicit ParkingReviewList(QObject* parent = nullptr);

    QObject* lot() const { return lot_; }
    void setLot(QObject* lot);
    int limit() const { return limit_; }
    void setLimit(int limit);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void keep(const QString& itemId);
    Q_INVOKABLE void moveToProject(const QString& itemId, const QString& projectId);
    Q_INVOKABLE void makeTask(const QString& itemId);
    Q_INVOKABLE void dismiss(const QString& itemId);

Q_SIGNALS:
    void lotChanged();
    void limitChanged();
    void countChanged();

private:
    void rebuild();
    std::optional<ParkingItem> find(const QString& itemId) const;

    QPointer<ParkingLot> lot_;
    int limit_ = 0;
    std::set<std::string> kept_;
    std::vector<ParkingItem> rows_;
};

} // namespace gw
