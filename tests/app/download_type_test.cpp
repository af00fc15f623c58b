#include "app/download_type.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(DownloadType, FollowsTheFileNamesEnding) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"gladwhirl-export-2024-03-04.json", "application/json"},
        {"gladwhirl-history-2024-03-04.csv", "text/csv"},
        {"NOTES.JSON", "application/json"},
        {"export.json.txt", "text/plain"},
        {"json", "text/plain"},
        {"", "text/plain"},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(downloadTypeOf(name), type) << name;
}

} // namespace
} // namespace gw
