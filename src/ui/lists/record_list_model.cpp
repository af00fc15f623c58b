#include "ui/lists/record_list_model.h"

#include <QSet>

#include <algorithm>

namespace gw {

RecordListModel::RecordListModel(QStringList fields, QObject* parent)
    : QAbstractListModel(parent), fields_(std::move(fields)) {}

void RecordListModel::setRows(std::vector<QVariantMap> rows) {
    if (sameIdSet(rows))
        reorderAs(rows);
    if (!sameIds(rows)) {
        const bool counted = rows.size() != rows_.size();
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        if (counted)
            Q_EMIT countChanged();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == rows_[i])
            continue;
        rows_[i] = std::move(rows[i]);
        const QModelIndex at = index(static_cast<int>(i));
        Q_EMIT dataChanged(at, at);
    }
}

bool RecordListModel::sameIdSet(const std::vector<QVariantMap>& rows) const {
    if (rows.size() != rows_.size())
        return false;
    const QString id = QStringLiteral("id");
    QSet<QString> ids;
    for (const QVariantMap& row : rows_)
        ids.insert(row.value(id).toString());
    for (const QVariantMap& row : rows) {
        if (!ids.remove(row.value(id).toString()))
            return false;
    }
    return true;
}

void RecordListModel::reorderAs(const std::vector<QVariantMap>& rows) {
    const QString id = QStringLiteral("id");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QVariant wanted = rows[i].value(id);
        auto from = std::find_if(rows_.begin() + static_cast<std::ptrdiff_t>(i), rows_.end(),
                                 [&](const QVariantMap& row) { return row.value(id) == wanted; });
        const int at = static_cast<int>(from - rows_.begin());
        if (at == static_cast<int>(i))
            continue;
        beginMoveRows({}, at, at, {}, static_cast<int>(i));
        std::rotate(rows_.begin() + static_cast<std::ptrdiff_t>(i), from, from + 1);
        endMoveRows();
    }
}

bool RecordListModel::sameIds(const std::vector<QVariantMap>& rows) const {
    if (rows.size() != rows_.size())
        return false;
    const QString id = QStringLiteral("id");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].value(id) != rows_[i].value(id))
            return false;
    }
    return true;
}

int RecordListModel::indexOf(const QString& id) const {
    const QString key = QStringLiteral("id");
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const QVariantMap& row) {
        return row.value(key).toString() == id;
    });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    // Roles are field positions offset by Qt::UserRole: for fields "id" and "name", UserRole + 1
    // reads "name". Built-in roles such as DisplayRole come out negative and get an empty value.
    const int field = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || field < 0 || field >= fields_.size())
        return {};
    return rows_[static_cast<std::size_t>(index.row())].value(fields_[field]);
}

QHash<int, QByteArray> RecordListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < fields_.size(); ++i)
        names.insert(Qt::UserRole + i, fields_[i].toUtf8());
    return names;
}

} // namespace gw
