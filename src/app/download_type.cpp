#include "app/download_type.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace gw {
namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), text.end() - ending.size(),
                      [](char wanted, char given) {
                          return std::tolower(static_cast<unsigned char>(given)) == wanted;
                      });
}

} // namespace

std::string_view downloadTypeOf(std::string_view fileName) {
    if (endsWithIgnoringCase(fileName, ".json"))
        return "application/json";
    if (endsWithIgnoringCase(fileName, ".csv"))
        return "text/csv";
    return "text/plain";
}

} // namespace gw
