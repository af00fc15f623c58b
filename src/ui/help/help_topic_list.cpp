/*
 * Decides which help topics are shown, in what order and with which parts highlighted. setTexts
 * and setQuery both go through computeRows, whose rows hold positions in texts_ instead of copies.
 * data turns a row into values on demand, working out the highlights from the current query each
 * time. Open topics are remembered by id, apart from the rows, so they survive a search that hides
 * them.
 */
#include "ui/help/help_topic_list.h"

#include "core/help_topics.h"
#include "core/texts.h"

#include <QVariantMap>

#include <algorithm>

namespace gw {
namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A string_view need not end in a null character, so the length is passed along.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

HelpTopicList::HelpTopicList(QObject* parent) : QAbstractListModel(parent) {}

void HelpTopicList::setTexts(std::vector<HelpTopicText> texts) {
    beginResetModel();
    texts_ = std::move(texts);
    // The old rows index the old texts, so both are replaced within the same reset.
    rows_ = computeRows();
    endResetModel();
}

void HelpTopicList::setQuery(const QString& query) {
    const std::string text = query.toStdString();
    if (text == query_)
        return;
    query_ = text;
    // Text made up only of spaces does not count as a search, so the full list stays.
    searching_ = !query.trimmed().isEmpty();
    std::vector<Row> rows = computeRows();
    // A reset makes views rebuild their delegates, so it is kept for a real change of rows.
    if (rows != rows_) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    } else if (!rows_.empty()) {
        // The highlights depend on the query, so their roles are announced for the whole list.
        // Paragraphs are among them because each line carries its own marks. An empty list has no
        // first or last index to name.
        Q_EMIT dataChanged(index(0), index(rowCount() - 1),
                           {TitleMarksRole, SummaryMarksRole, ParagraphsRole});
    }
}

std::vector<HelpTopicList::Row> HelpTopicList::computeRows() const {
    std::vector<Row> rows;
    // texts_ and helpTopics() are read with the same index here and in data, so setTexts needs one
    // text per topic, in the same order.
    const auto topics = helpTopics();
    if (!searching_) {
        // A topic starts a section when its section differs from the one before: sections A, A, B
        // give true, false, true.
        for (std::size_t i = 0; i < texts_.size(); ++i)
            rows.push_back({i, i == 0 || topics[i].section != topics[i - 1].section});
        return rows;
    }
    for (const HelpMatch& match : searchHelp(query_, texts_)) {
        const auto found =
            std::find_if(texts_.begin(), texts_.end(),
                         [&](const HelpTopicText& text) { return text.id == match.id; });
        // Relies on searchHelp returning ids taken from texts_, as an unknown id would give a
        // position past the end. Results follow the order of the matches, which can mix sections,
        // so none starts a section.
        rows.push_back({static_cast<std::size_t>(found - texts_.begin()), false});
    }
    return rows;
}

void HelpTopicList::toggle(const QString& id) {
    const std::string key = id.toStdString();
    // erase returns 0 when the topic was not open, and in that case it is opened.
    if (!open_.erase(key))
        open_.insert(key);
    announceOpen(id);
}

void HelpTopicList::open(const QString& id) {
    // insert reports false for a topic that is already open, so opening it twice signals once.
    if (open_.insert(id.toStdString()).second)
        announceOpen(id);
}

void HelpTopicList::announceOpen(const QString& id) {
    const int row = rowOf(id);
    // A topic hidden by the search has no row to announce, but its open state is kept and shows
    // when it returns.
    if (row >= 0)
        Q_EMIT dataChanged(index(row), index(row), {IsOpenRole});
}

int HelpTopicList::rowOf(const QString& id) const {
    const std::string key = id.toStdString();
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const Row& row) { return texts_[row.topic].id == key; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int HelpTopicList::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariantList HelpTopicList::marks(const std::string& text) const {
    QVariantList ranges;
    qsizetype start = 0;
    for (const TextPiece& piece : highlightPieces(query_, text)) {
        // Lengths are counted in QString's UTF-16 units, not in the bytes of the std::string. With
        // an unmarked "é" followed by a marked "a", the range starts at 1, although "é" takes two
        // bytes in UTF-8. Unmarked pieces advance the start too.
        const qsizetype length = qs(piece.text).size();
        if (piece.marked)
            ranges.append(
                QVariantMap{{QStringLiteral("start"), start}, {QStringLiteral("length"), length}});
        start += length;
    }
    return ranges;
}

QVariantList HelpTopicList::paragraphs(const std::string& body) const {
    QVariantList shaped;
    for (const HelpParagraph& paragraph : helpParagraphs(body)) {
        QVariantList lines;
        for (const std::string& line : paragraph.lines)
            lines.append(QVariantMap{{QStringLiteral("text"), qs(line)},
                                     {QStringLiteral("marks"), marks(line)}});
        shaped.append(QVariantMap{{QStringLiteral("bullets"), paragraph.bullets},
                                  {QStringLiteral("lines"), lines}});
    }
    return shaped;
}

QVariant HelpTopicList::data(const QModelIndex& index, int role) const {
    // Rejects invalid and out-of-range indexes, which the unchecked vector access below depends
    // on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const HelpTopicText& text = texts_[row.topic];
    const HelpTopicInfo& info = helpTopics()[row.topic];
    switch (role) {
    case TopicIdRole:
        return qs(text.id);
    case SectionHeadingRole:
        return row.startsSection ? qs(t("help.sections." + std::string(info.section))) : QString();
    case TitleRole:
        return qs(text.title);
    case SummaryRole:
        return qs(text.summary);
    case TitleMarksRole:
        return marks(text.title);
    case SummaryMarksRole:
        return marks(text.summary);
    case ParagraphsRole:
        return paragraphs(text.body);
    case GoToRole:
        return qs(info.goTo);
    case GoToLabelRole:
        // Without a destination the label key is not looked up at all.
        return info.goTo.empty() ? QString()
                                 : qs(t("help.open", {{"screen", t(info.goToLabelKey)}}));
    case IsOpenRole:
        return open_.contains(text.id);
    case ShowsShortcutsRole:
        return text.id == "shortcuts";
    default:
        return {};
    }
}

QHash<int, QByteArray> HelpTopicList::roleNames() const {
    return {{TopicIdRole, "topicId"},
            {SectionHeadingRole, "sectionHeading"},
            {TitleRole, "title"},
            {SummaryRole, "summary"},
            {TitleMarksRole, "titleMarks"},
            {SummaryMarksRole, "summaryMarks"},
            {ParagraphsRole, "paragraphs"},
            {GoToRole, "goTo"},
            {GoToLabelRole, "goToLabel"},
            {IsOpenRole, "isOpen"},
            {ShowsShortcutsRole, "showsShortcuts"}};
}

} // namespace gw
