#pragma once

// Tables of text cases: a named input and what a text rule makes of it.

#include <string>

#include <gtest/gtest.h>

namespace gw {

struct TextCase {
    const char* name;
    std::string input;
    std::string expected;
};

// Names each case of a table after its `name`, so a failure says which one.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

} // namespace gw
