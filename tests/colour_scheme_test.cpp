// The colour table: every logical colour under each of the five scheme
// keys, against the table the screens were designed with (written out here
// on its own, not taken from the program).

#include <gtest/gtest.h>

#include <string>

#include "ui/colour_scheme.h"

namespace kanalsim {
namespace {

constexpr int kKept = -1;  // the scheme leaves the entry as it was

struct Expected {
    const char* name;
    int enter, c, f, w, s;
};

constexpr Expected kTable[] = {
    {"fgWhite", 15, 8, 15, 15, 8},           {"fgYellow", 14, 6, 14, 15, 8},
    {"fgBlue", 1, 9, 9, 15, 8},              {"fgRed", 4, 4, 4, 15, 8},
    {"fgLightBlue", 9, 9, 9, 15, 8},         {"fgLightGreen", 10, 2, 10, 15, 8},
    {"fgLightCyan", 11, 3, 11, 15, 8},       {"fgCyan", 11, 3, 11, 15, 8},
    {"fgDarkGrey", 8, 8, 15, 15, 8},         {"bgLightGrey", 7, 63, 0, 0, 63},
    {"bgBlue", 1, 63, 0, 0, 63},             {"bgRed", 4, 12, 12, 0, 63},
    {"bgLightBlue", 9, 9, 9, 0, 63},         {"bgWhite", 15, 63, 0, 0, 63},
    {"bgCyan", 3, 63, 0, 0, 63},             {"hintColour", 14, 4, 14, 14, 8},
    {"titleBarColour", 1, 9, 9, 0, 15},      {"titleTextColour", 15, 15, 15, 15, 8},
    {"keyInk", 4, 4, 14, 14, 4},             {"legendInk", 8, 8, 14, 14, 8},
    {"nLabelInk", 15, 15, 9, 15, 8},         {"pLabelInk", 15, 15, 12, 15, 8},
    {"nRegionColour", 9, 9, 9, 9, 9},        {"pRegionColour", 12, 12, 12, 12, 12},
    {"nPlusRegionColour", 1, 1, 1, 1, 1},    {"pPlusRegionColour", 4, 4, 4, 4, 4},
    {"dopingLabelInk", 15, 15, 15, 15, 15},  {"workAreaInk", 14, 10, 14, 7, 8},
    {"panelSymbolInk", kKept, 15, kKept, kKept, kKept},
};

struct SchemeKey {
    const char* key;
    int Expected::*column;
};
constexpr SchemeKey kKeys[] = {
    {"\r", &Expected::enter}, {"c", &Expected::c}, {"f", &Expected::f}, {"w", &Expected::w}, {"s", &Expected::s}};

// Every member of the scheme is in the table above, and only they.
static_assert(sizeof(ColourScheme) == std::size(kTable) * sizeof(int));

TEST(ColourScheme, EveryColourTakesItsValueUnderEachSchemeKey) {
    for (const SchemeKey& key : kKeys) {
        ColourScheme scheme;
        scheme.panelSymbolInk = 99;  // the one entry some schemes keep: is it kept?
        ASSERT_TRUE(ApplyScheme(scheme, key.key));
        for (const Expected& row : kTable) {
            const int expected = row.*key.column == kKept ? 99 : row.*key.column;
            ASSERT_TRUE(scheme.Lookup(row.name)) << row.name;
            EXPECT_EQ(*scheme.Lookup(row.name), expected) << row.name << " under \"" << key.key << "\"";
        }
    }
}

TEST(ColourScheme, StartsAsSchemeC) {
    const ColourScheme start;
    for (const Expected& row : kTable) EXPECT_EQ(*start.Lookup(row.name), row.c) << row.name;
}

TEST(ColourScheme, OtherKeysChangeNothing) {
    for (const char* key : {"C", "x", "", "\n", "cc", "F1"}) {
        ColourScheme scheme;
        ApplyScheme(scheme, "f");
        const ColourScheme before = scheme;
        EXPECT_FALSE(IsSchemeKey(key)) << key;
        EXPECT_FALSE(ApplyScheme(scheme, key)) << key;
        for (const Expected& row : kTable) EXPECT_EQ(*scheme.Lookup(row.name), *before.Lookup(row.name)) << key;
    }
}

TEST(ColourScheme, UnknownNamesHaveNoColour) {
    const ColourScheme scheme;
    EXPECT_FALSE(scheme.Lookup("fgwhite").has_value());
    EXPECT_FALSE(scheme.Lookup("").has_value());
}

}  // namespace
}  // namespace kanalsim
