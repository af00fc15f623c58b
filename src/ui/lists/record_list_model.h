#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace gw {

// A list of rows shaped in C++ (one QVariantMap per record, keyed by its "id"), shown by QML
// delegates through one role per field. A new list whose ids are the same, in the same order,
// updates the changed rows in place, so a delegate keeps its state (an open editor, the focus)
// when its record changes; the same ids in another order move the delegates with their rows.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // `fields` are the keys every row has; each becomes a role of the same name.
    explicit RecordListModel(QStringList fields, QObject* parent = nullptr);

    void setRows(std::vector<QVariantMap> rows);
    const std::vector<QVariantMap>& rows() const { return rows_; }

    int count() const { return static_cast<int>(rows_.size()); }
    // The row of the record with this id, or -1: a view that makes its rows only when shown
    // finds a record without making every row.
    Q_INVOKABLE int indexOf(const QString& id) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    bool sameIds(const std::vector<QVariantMap>& rows) const;
    bool sameIdSet(const std::vector<QVariantMap>& rows) const;
    // Moves the rows, one at a time, into the order of `rows` (which holds the same ids).
    void reorderAs(const std::vector<QVariantMap>& rows);

    QStringList fields_;
    std::vector<QVariantMap> rows_;
};

} // namespace gw
