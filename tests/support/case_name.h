#pragma once
// Readable names for parametrised test cases, so that `ctest -R` can pick
// one out and a name stays the same from build to build.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kanalsim {

// `text` as a test name: letters and digits stay, "-" and "+" become
// "Minus" and "Plus", any other byte "_"; "" becomes "Empty".
std::string CaseName(std::string_view text);

// Names each case after its `name` member.
struct NamedCase {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace kanalsim
