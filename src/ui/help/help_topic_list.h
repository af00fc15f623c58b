#pragma once

#include "core/help_search.h"

#include <QAbstractListModel>

#include <set>
#include <string>
#include <vector>

namespace gw {

// The topic cards the help screen shows: every topic by section while nothing is searched, the
// matches best first while something is. Rows are keyed by topic id; a new query that keeps
// the same rows only updates their marks, so cards keep their focus while the user types.
class HelpTopicList : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        TopicIdRole = Qt::UserRole + 1,
        SectionHeadingRole, // the section's heading on its first card while browsing, else empty
        TitleRole,
        SummaryRole,
        TitleMarksRole, // [{start, length}] in the text's characters
        SummaryMarksRole,
        ParagraphsRole, // [{bullets, lines: [{text, marks}]}]
        GoToRole,       // a route path, empty when the topic leads nowhere
        GoToLabelRole,
        IsOpenRole,
        ShowsShortcutsRole,
    };

    explicit HelpTopicList(QObject* parent = nullptr);

    void setTexts(std::vector<HelpTopicText> texts);
    void setQuery(const QString& query);

    void toggle(const QString& id);
    void open(const QString& id);
    int rowOf(const QString& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        std::size_t topic = 0;
        bool startsSection = false;
        bool operator==(const Row&) const = default;
    };

    std::vector<Row> computeRows() const;
    QVariantList marks(const std::string& text) const;
    QVariantList paragraphs(const std::string& body) const;
    void announceOpen(const QString& id);

    std::vector<HelpTopicText> texts_;
    std::string query_;
    bool searching_ = false;
    std::vector<Row> rows_;
    std::set<std::string> open_;
};

} // namespace gw
