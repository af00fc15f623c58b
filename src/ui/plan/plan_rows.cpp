#include "ui/plan/plan_rows.h"

#include "core/dates.h"
#include "ui/blocks/block_rows.h"
#include "ui/lists/row_values.h"

namespace gw {
namespace {

bool isLive(const Project& project) {
    return !project.deletedAt;
}

QVariantMap option(const QString& id, const QString& label) {
    return {{QStringLiteral("id"), id}, {QStringLiteral("label"), label}};
}

} // namespace

QVariantList projectOptions(const std::vector<Project>& projects,
                            const std::optional<std::string>& current, const TextCatalogue& texts) {
    QVariantList options;
    // A block without a project gets a first entry with an empty id, so the drop-down has a choice
    // that stands for its present state. Once a project is set, this entry is gone.
    if (!current)
        options.append(option(QString(), qs(texts.lookup("blocks.kind.work"))));
    for (const Project& project : projects) {
        // The block's own project stays in the list after it stops being active, so the drop-down
        // can still show it, but a deleted project is left out even then. An empty `current`
        // equals no id, so it lets no extra project in.
        if (isLive(project) && (project.status == "active" || project.id == current))
            options.append(option(qs(project.id), qs(project.name)));
    }
    return options;
}

QVariantList habitOptions(const std::vector<Habit>& habits) {
    QVariantList options;
    for (const Habit& habit : habits) {
        if (habit.active && !habit.deletedAt)
            options.append(option(qs(habit.id), qs(habit.icon + " " + habit.name)));
    }
    return options;
}

QStringList draftRowFields() {
    return {QStringLiteral("id"),          QStringLiteral("title"),
            QStringLiteral("icon"),        QStringLiteral("colour"),
            QStringLiteral("minutesText"), QStringLiteral("pinnedText"),
            QStringLiteral("pinned"),      QStringLiteral("projectWork"),
            QStringLiteral("projectId"),   QStringLiteral("projectOptions"),
            QStringLiteral("moveUpName"),  QStringLiteral("moveDownName"),
            QStringLiteral("canMoveUp"),   QStringLiteral("canMoveDown"),
            QStringLiteral("removeName")};
}

QVariantMap draftRow(const KeyedDraft& item, const BlockDisplayContext& context, DraftMoves moves) {
    const auto& texts = context.texts;
    const DraftBlock& block = item.block;
    const BlockDisplay look = blockDisplay(block, context);
    const std::string pinnedAt = clockTimeOf(block.anchorAt.value_or(block.plannedStart));
    const auto named = [&](const char* key) { return qs(texts.lookup(key) + ": " + look.title); };
    return {
        {QStringLiteral("id"), qs(item.key)},
        {QStringLiteral("title"), qs(look.title)},
        {QStringLiteral("icon"), qs(look.icon)},
        {QStringLiteral("colour"), qs(look.colour)},
        {QStringLiteral("minutesText"),
         qs(texts.lookup("common.minutes", {{"count", block.plannedMinutes}}))},
        {QStringLiteral("pinnedText"),
         block.anchored ? qs(texts.lookup("blocks.pinnedAt", {{"time", pinnedAt}})) : QString()},
        {QStringLiteral("pinned"), block.anchored},
        {QStringLiteral("projectWork"), isProjectWork(block)},
        {QStringLiteral("projectId"), qs(block.projectId)},
        {QStringLiteral("projectOptions"),
         isProjectWork(block) ? projectOptions(context.projects, block.projectId, texts)
                              : QVariantList()},
        {QStringLiteral("moveUpName"), named("common.moveUp")},
        {QStringLiteral("moveDownName"), named("common.moveDown")},
        {QStringLiteral("canMoveUp"), moves.up},
        {QStringLiteral("canMoveDown"), moves.down},
        {QStringLiteral("removeName"), named("common.remove")},
    };
}

QStringList sessionRowFields() {
    // The three names added here are the keys sessionRow inserts on top of blockRow's; change both
    // together.
    return blockRowFields() << QStringLiteral("projectWork") << QStringLiteral("projectId")
                            << QStringLiteral("projectOptions");
}

QVariantMap sessionRow(const Block& block, const BlockDisplayContext& context, bool isNext,
                       bool isExtra) {
    QVariantMap row = blockRow(block, context, isNext, isExtra);
    // The project can be changed only while the block is still planned. After that the row reports
    // projectWork as false and carries no options, though projectId is still filled in.
    const bool editable = block.status == "planned" && isProjectWork(block);
    row.insert(QStringLiteral("projectWork"), editable);
    row.insert(QStringLiteral("projectId"), qs(block.projectId));
    row.insert(QStringLiteral("projectOptions"),
               editable ? projectOptions(context.projects, block.projectId, context.texts)
                        : QVariantList());
    return row;
}

} // namespace gw
