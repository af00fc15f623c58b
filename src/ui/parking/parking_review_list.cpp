/*
 * Presents part of a lot's open thoughts as a flat Qt list model. A change of lot, limit, kept ids
 * or the lot's thoughts leads to rebuild, which works out the wanted rows and edits the current
 * ones step by step instead of resetting the model. Views thus keep the delegates of rows that
 * stay. The sorting calls look up the row and pass it to the lot, whose signal then brings the
 * change back here.
 */
#include "ui/parking/parking_review_list.h"

#include "ui/parking/parking_review_rules.h"

#include <algorithm>

namespace gw {

ParkingReviewList::ParkingReviewList(QObject* parent) : QAbstractListModel(parent) {}

void ParkingReviewList::setLot(QObject* object) {
    // An object of another type casts to null and is treated as no lot, which empties the list.
    auto* lot = qobject_cast<ParkingLot*>(object);
    if (lot == lot_)
        return;
    // Without this the former lot would go on triggering rebuilds here.
    if (lot_)
        disconnect(lot_, nullptr, this, nullptr);
    lot_ = lot;
    if (lot_)
        connect(lot_, &ParkingLot::thoughtsChanged, this, &ParkingReviewList::rebuild);
    rebuild();
    Q_EMIT lotChanged();
}

void ParkingReviewList::setLimit(int limit) {
    if (limit == limit_)
        return;
    limit_ = limit;
    rebuild();
    Q_EMIT limitChanged();
}

void ParkingReviewList::rebuild() {
    std::vector<ParkingItem> wanted;
    if (lot_)
        wanted = reviewThoughts(lot_->thoughts(), kept_,
                                limit_ > 0 ? std::optional<std::size_t>(limit_) : std::nullopt);
    const int before = static_cast<int>(rows_.size());
    // Rows that left go first; what stays keeps its order, since every list is a part of the
    // same newest-first list, so newcomers then slot in where the wanted list has them.
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
        const bool stays = std::any_of(wanted.begin(), wanted.end(),
                                       [&](const ParkingItem& w) { return w.id == rows_[row].id; });
        if (!stays) {
            beginRemoveRows({}, row, row);
            rows_.erase(rows_.begin() + row);
            endRemoveRows();
        }
    }
    for (int row = 0; row < static_cast<int>(wanted.size()); ++row) {
        // The size is read anew on each pass because inserts make rows_ grow. With rows A, C and
        // wanted A, B, C: A matches, B is inserted before C, and C then matches at row 2.
        if (row < static_cast<int>(rows_.size()) && rows_[row].id == wanted[row].id) {
            // Same id but other contents, such as an edited text: the row is updated in place and
            // keeps its position.
            if (!(rows_[row] == wanted[row])) {
                rows_[row] = wanted[row];
                Q_EMIT dataChanged(index(row), index(row));
            }
            continue;
        }
        beginInsertRows({}, row, row);
        rows_.insert(rows_.begin() + row, wanted[row]);
        endInsertRows();
    }
    // A project renamed or archived changes the chips and the pickers' starts.
    if (!rows_.empty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1),
                           {ChipRole, PickerStartRole});
    // Compares the totals only. Under a limit one thought can leave and another move up, and the
    // count has then not changed.
    if (static_cast<int>(rows_.size()) != before)
        Q_EMIT countChanged();
}

int ParkingReviewList::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ParkingReviewList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()))
        return {};
    const ParkingItem& item = rows_[index.row()];
    // Gives the reference below something to bind to when there is no lot; it lives until the
    // function returns.
    const std::vector<Project> none;
    const std::vector<Project>& projects = lot_ ? lot_->projects() : none;
    switch (role) {
    case ItemIdRole:
        return QString::fromStdString(item.id);
    case TextRole:
        return QString::fromStdString(item.text);
    case ChipRole: {
        const auto project = thoughtProject(item, projects);
        return project ? QString::fromStdString(project->icon + " " + project->name) : QString();
    }
    case PickerStartRole:
        return QString::fromStdString(pickerStart(item, projects).value_or(""));
    default:
        return {};
    }
}

QHash<int, QByteArray> ParkingReviewList::roleNames() const {
    return {{ItemIdRole, "itemId"},
            {TextRole, "text"},
            {ChipRole, "chip"},
            {PickerStartRole, "pickerStart"}};
}

// A copy: the action it feeds rebuilds the rows before it returns.
std::optional<ParkingItem> ParkingReviewList::find(const QString& itemId) const {
    // Gives nothing for an id that no longer has a row, so a late click on a thought already
    // sorted does nothing.
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const ParkingItem& item) {
        return item.id == itemId.toStdString();
    });
    return found == rows_.end() ? std::nullopt : std::optional(*found);
}

void ParkingReviewList::keep(const QString& itemId) {
    // Remembered in this object alone and never removed from the set: the thought stays open in
    // the lot, and other lists go on showing it.
    kept_.insert(itemId.toStdString());
    rebuild();
}

void ParkingReviewList::moveToProject(const QString& itemId, const QString& projectId) {
    // An empty project id means nothing was picked, so the thought stays where it is.
    if (const auto item = find(itemId); item && lot_ && !projectId.isEmpty())
        lot_->moveToProject(item->id, projectId.toStdString(), item->text);
}

void ParkingReviewList::makeTask(const QString& itemId) {
    if (const auto item = find(itemId); item && lot_)
        lot_->makeTask(item->id, item->text);
}

void ParkingReviewList::dismiss(const QString& itemId) {
    if (const auto item = find(itemId); item && lot_)
        lot_->dismiss(item->id);
}

} // namespace gw
