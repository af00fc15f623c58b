// The list behind the screens' repeaters: the same ids in another order move the rows (so their
// delegates, and the focus on them, move along) instead of rebuilding the list.
#include "ui/lists/record_list_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gw {
namespace {

std::vector<QVariantMap> rowsOf(const std::string& ids, const QString& title = QString()) {
    std::vector<QVariantMap> rows;
    for (const char id : ids)
        rows.push_back({{QStringLiteral("id"), QString(QChar(id))},
                        {QStringLiteral("title"), title + QChar(id)}});
    return rows;
}

std::string idsOf(const RecordListModel& model) {
    std::string ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids += model.data(model.index(row), Qt::UserRole).toString().toStdString();
    return ids;
}

struct Reorder {
    std::string before;
    std::string after;
    bool moves;
};

class RecordListModelReorder : public ::testing::TestWithParam<Reorder> {};

TEST_P(RecordListModelReorder, MovesRowsWhenTheIdsStayTheSame) {
    const Reorder& change = GetParam();
    RecordListModel model({QStringLiteral("id"), QStringLiteral("title")});
    model.setRows(rowsOf(change.before));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    model.setRows(rowsOf(change.after, QStringLiteral("new ")));

    EXPECT_EQ(idsOf(model), change.after);
    EXPECT_EQ(resets.count(), change.moves ? 0 : 1);
    EXPECT_EQ(moves.isEmpty(), !change.moves);
    if (change.moves) {
        // The moved rows carry their new values too.
        EXPECT_EQ(changes.count(), static_cast<int>(change.after.size()));
        EXPECT_EQ(model.data(model.index(0), Qt::UserRole + 1).toString(),
                  QStringLiteral("new ") + QChar(change.after[0]));
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, RecordListModelReorder,
                         ::testing::Values(Reorder{"abcd", "bacd", true},   // one up
                                           Reorder{"abcd", "acbd", true},   // one down
                                           Reorder{"abcd", "dbca", true},   // a swap over a row
                                           Reorder{"abcd", "dcba", true},   // all turned round
                                           Reorder{"abcd", "abce", false},  // another id
                                           Reorder{"abcd", "abc", false})); // one fewer

// A long list finds a record's row by its id, after the rows moved too, without its delegates.
TEST(RecordListModelIndexOf, FindsTheRowOfAnIdWhereverItStands) {
    RecordListModel model({QStringLiteral("id"), QStringLiteral("title")});
    model.setRows(rowsOf("abcd"));
    model.setRows(rowsOf("dbca"));
    const std::vector<std::pair<QString, int>> cases{{QStringLiteral("d"), 0},
                                                     {QStringLiteral("a"), 3},
                                                     {QStringLiteral("c"), 2},
                                                     {QStringLiteral("e"), -1},
                                                     {QString(), -1}};
    for (const auto& [id, row] : cases)
        EXPECT_EQ(model.indexOf(id), row) << id.toStdString();
}

} // namespace
} // namespace gw
