#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "storage/repository_context.h"

namespace gw {

// One field of a patch. A field that is not in the patch is left alone; nullptr writes NULL.
using PatchValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;
// Record field name → new value, applied in this order.
using Patch = std::vector<std::pair<std::string, PatchValue>>;
// Record field name → column name, per table.
using ColumnMap = std::vector<std::pair<std::string_view, std::string_view>>;

// A nullable field as a positional value.
template <class T> DbValue orNull(const std::optional<T>& value) {
    return value ? DbValue{*value} : DbValue{nullptr};
}

const PatchValue* findField(const Patch& patch, std::string_view field);

// Runs one UPDATE of the patch's mapped fields plus updated_at, or nothing at all when the patch
// maps to no column. Fields without a column are ignored; deleted_at is not looked at.
void updateColumns(const RepoContext& ctx, std::string_view table, const std::string& id,
                   const Patch& patch, const ColumnMap& columns, std::int64_t now);
void updateColumns(const RepoContext& ctx, std::string_view table, const std::string& id,
                   const Patch& patch, const ColumnMap& columns);

void softDelete(const RepoContext& ctx, std::string_view table, const std::string& id);

// One more than the largest sort_order of the scope, soft-deleted rows included.
std::int64_t nextSortOrder(const RepoContext& ctx, std::string_view sql,
                           const DbValues& values = {});

} // namespace gw
