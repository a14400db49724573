// Number entry at a text cell: which keys it takes, what it echoes where,
// the number it makes, and the screen it leaves behind.

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "draw/char_grid.h"
#include "draw/line_input.h"
#include "platform/headless/headless_backend.h"
#include "support/fixture_font.h"
#include "support/probe.h"

namespace kanalsim {
namespace {

struct CellText {
    int row, column;
    std::string cp437;  // written from (row, column) on
};

class LineInputTest : public ::testing::Test {
protected:
    // Queues the whole script before ReadNumber starts to take keys. Backend and grid live as long
    // as the test, so a second Read in the same test works on the screen the first one left.
    LineInputResult Read(std::string_view script, int row = 5, int column = 10, LineInputOptions options = {}) {
        backend.Type(script);
        return ReadNumber(backend, grid, row, column, options);
    }

    // F10 in a script copies the screen: a look at the entry before Enter.
    void SnapshotOnF10() {
        // The handler runs while ReadNumber is still reading, so the copy holds the prompt and the
        // echo that Enter later blanks. Each F10 overwrites the copy; `snapshots` tells a test
        // whether it was taken at all.
        backend.ArmTrap(TrapKey::F10);
        backend.SetTrapHandler(TrapKey::F10, [this] {
            *snapshot = backend.pixels();
            ++snapshots;
        });
    }

    // `base` with texts written over it cell by cell in `colour`.
    std::unique_ptr<Framebuffer> With(const Framebuffer& base, std::initializer_list<CellText> texts, int colour) {
        // Draws on a copy through a grid of its own, so neither `base` nor the grid under test
        // changes. Passing a space as text gives the picture of a blanked cell.
        auto expected = std::make_unique<Framebuffer>(base);
        CharGrid reference(*expected, &font);
        reference.SetColour(colour);
        for (const CellText& t : texts) {
            for (std::size_t i = 0; i < t.cp437.size(); ++i)
                reference.WriteCell(t.row, t.column + static_cast<int>(i), static_cast<std::uint8_t>(t.cp437[i]));
        }
        return expected;
    }

    // Members are initialised in the order they are declared: the grid is built from the font and
    // the backend's pixels, so it must stay below both.
    BitmapFont font = LoadFixtureFont("adapter16.bdf");
    HeadlessBackend backend;
    CharGrid grid{backend.pixels(), &font};
    std::unique_ptr<Framebuffer> snapshot = std::make_unique<Framebuffer>();
    int snapshots = 0;
};

// `name` becomes part of the test's name, so it must be unique and hold only letters and digits.
// `text` is the entry as kept, not as typed: a comma in the script is a point here.
struct Entry {
    const char* name;
    std::string script;
    std::string text;
    float value;
};

class LineInputEntry : public LineInputTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(LineInputEntry, TakesTheKeysOfANumber) {
    const LineInputResult result = Read(GetParam().script);
    EXPECT_EQ(result.text, GetParam().text);
    // Compared exactly, with no tolerance, so that a value one float step off fails.
    EXPECT_EQ(result.value, GetParam().value);
}

// Rows with Backspace check that a deleted sign or point may be typed again: "1." loses its point,
// so the comma counts as the first one and the text ends as "1.5". Fifty nines, about 1e50, must
// give the largest float and not infinity.
INSTANTIATE_TEST_SUITE_P(LineInput, LineInputEntry, ::testing::Values(
    Entry{"Decimal", "12.5<Enter>", "12.5", 12.5f},
    Entry{"GermanComma", "3,5<Enter>", "3.5", 3.5f},
    Entry{"LettersIgnored", "1a2b<Enter>", "12", 12},
    Entry{"SecondPointIgnored", "1.2.3<Enter>", "1.23", 1.23f},
    Entry{"CommaAfterPointIgnored", "1,2.3<Enter>", "1.23", 1.23f},
    Entry{"Negative", "-4<Enter>", "-4", -4},
    Entry{"SignOnlyFirst", "4-+<Enter>", "4", 4},
    Entry{"OneSignOnly", "+-5<Enter>", "+5", 5},
    Entry{"BackspaceEdits", "12<Backspace>3<Enter>", "13", 13},
    Entry{"BackspaceOnEmptyIsHarmless", "<Backspace><Backspace>7<Enter>", "7", 7},
    Entry{"BackspaceFreesThePoint", "1.<Backspace>,5<Enter>", "1.5", 1.5f},
    Entry{"BackspaceFreesTheSign", "5<Backspace>-5<Enter>", "-5", -5},
    Entry{"EscIgnored", "<Esc>8<Esc><Enter>", "8", 8},
    Entry{"OtherKeysIgnored", "<F1><Left>9 <Tab><Del><Up><F12><Enter>", "9", 9},
    Entry{"Empty", "<Enter>", "", 0},
    Entry{"SignOnly", "-<Enter>", "-", 0},
    Entry{"PointOnly", ".<Enter>", ".", 0},
    Entry{"LeadingPoint", ",25<Enter>", ".25", 0.25f},
    Entry{"TrailingPoint", "7.<Enter>", "7.", 7},
    Entry{"LeadingZeros", "007<Enter>", "007", 7},
    // Rounded once: summing in float gets these wrong in the last bit.
    Entry{"RoundedOncePi", "3.14159265<Enter>", "3.14159265", 3.14159265f},
    Entry{"RoundedOnceLongFraction", "34.93393106<Enter>", "34.93393106", 34.93393106f},
    Entry{"RoundedOnceSmall", "0.0001<Enter>", "0.0001", 0.0001f},
    // A hair past a float's halfway point: digits summed in a double land
    // on the point itself and round to the lower float.
    Entry{"RoundedOnceJustAboveHalfway", "3366.33557128906251<Enter>", "3366.33557128906251",
          3366.33557128906251f},
    Entry{"RoundedOnceJustBelowHalfway", "2394.2947998046874<Enter>", "2394.2947998046874", 2394.2947998046874f},
    Entry{"RoundedOnceSmallestFloat", "0.0000000000000000000000000000000000000000000014<Enter>",
          "0.0000000000000000000000000000000000000000000014", 0.0000000000000000000000000000000000000000000014f},
    Entry{"BeyondFloatRange", std::string(50, '9') + "<Enter>", std::string(50, '9'),
          std::numeric_limits<float>::max()}),
    [](const ::testing::TestParamInfo<Entry>& param) { return std::string(param.param.name); });

TEST_F(LineInputTest, PromptThenEchoInTheGridColour) {
    SnapshotOnF10();
    grid.SetColour(11);
    const Framebuffer blank = backend.pixels();
    const LineInputResult result = Read("3,5<F10><Enter>", 5, 10);
    EXPECT_EQ(result.text, "3.5");
    ASSERT_EQ(snapshots, 1);
    // The key shows as pressed; the text keeps the point.
    EXPECT_TRUE(*snapshot == *With(blank, {{5, 10, "?3,5"}}, 11));
    // Two pictures without a single lit pixel would also be equal; this makes sure something was
    // drawn in colour 11.
    EXPECT_GT(CountColour(*snapshot, 11), 0);
}

TEST_F(LineInputTest, WithoutPromptTypingReplacesTheSuggestedValue) {
    SnapshotOnF10();
    grid.Locate(5, 10);
    grid.Print("77");
    const Framebuffer suggested = backend.pixels();
    // With no prompt the echo starts at column 10 itself, so 3 covers the first 7 and the screen
    // reads "37" until Enter. The value is still 3: the 7 left standing is not part of the entry.
    EXPECT_EQ(Read("3<F10><Enter>", 5, 10, {.prompt = false}).value, 3);
    EXPECT_TRUE(*snapshot == *With(suggested, {{5, 10, "3"}}, 15));
    // The typed cell is blanked; the suggestion's rest stays for the caller.
    EXPECT_TRUE(backend.pixels() == *With(suggested, {{5, 10, " "}}, 15));
}

TEST_F(LineInputTest, EnterBlanksThePromptAndEveryTypedCell) {
    // Texts around the entry must survive it.
    grid.Locate(5, 1);
    // These neighbours lie left of the entry, further right in its row and directly below it, so
    // blanking too many cells in any of these directions changes the picture.
    grid.Print("L?");
    grid.Locate(5, 40);
    grid.Print("A");
    grid.Locate(6, 10);
    grid.Print("123");
    const Framebuffer before = backend.pixels();
    EXPECT_EQ(Read("12.5<Enter>", 5, 10).value, 12.5f);
    EXPECT_TRUE(backend.pixels() == before);
    // The text grows and shrinks on its way: "123", "1", "14.", "14", "1456". The cells blanked at
    // Enter must match what is left on the screen after such edits.
    EXPECT_EQ(Read("123<Backspace><Backspace>4,<Backspace>56<Enter>", 5, 10).text, "1456");
    EXPECT_TRUE(backend.pixels() == before);
}

TEST_F(LineInputTest, BackspaceBlanksTheLastCell) {
    SnapshotOnF10();
    const Framebuffer blank = backend.pixels();
    // The prompt stands in column 1 and the digits in 2 and 3. The expected picture has nothing in
    // column 3, so a 2 left behind by Backspace would show.
    Read("12<Backspace><F10><Enter>", 3, 1);
    EXPECT_TRUE(*snapshot == *With(blank, {{3, 1, "?1"}}, 15));
}

TEST_F(LineInputTest, TextStopsAtColumn80AndNeverWraps) {
    SnapshotOnF10();
    const Framebuffer blank = backend.pixels();
    // The prompt takes column 77, which leaves 78 to 80 for three digits; 4, 5 and 6 are dropped,
    // and Enter is still taken.
    EXPECT_EQ(Read("123456<F10><Enter>", 7, 77).text, "123");
    EXPECT_TRUE(*snapshot == *With(blank, {{7, 77, "?123"}}, 15));
    EXPECT_EQ(Read("98<Enter>", 7, 80, {.prompt = false}).text, "9");
    EXPECT_EQ(Read("98<Enter>", 7, 80).text, "");  // the prompt takes the last cell
    // Holds for all three reads together: each must have cleared its cells up to column 80, or the
    // leftovers would show here.
    EXPECT_TRUE(backend.pixels() == blank);
}

struct Limit {
    const char* name;
    int column;
    bool prompt;
    // Counts every character of the text, sign and point included, but not the prompt.
    int max_chars;
    std::string script;
    std::string text;
};

class LineInputLimit : public LineInputTest, public ::testing::WithParamInterface<Limit> {};

TEST_P(LineInputLimit, MaxCharsLimitsTheText) {
    const Limit& l = GetParam();
    EXPECT_EQ(Read(l.script, 9, l.column, {.prompt = l.prompt, .max_chars = l.max_chars}).text, l.text);
}

// The smaller of the two limits wins. From column 75 without a prompt there are six cells up to
// column 80, so ten allowed characters still give "123456". With a limit of three, "-1.55" stops
// at "-1.".
INSTANTIATE_TEST_SUITE_P(LineInput, LineInputLimit, ::testing::Values(
    Limit{"Three", 10, true, 3, "12345<Enter>", "123"},
    Limit{"BackspaceMakesRoom", 10, true, 3, "123<Backspace>45<Enter>", "124"},
    Limit{"SignAndPointCount", 10, true, 3, "-1.55<Enter>", "-1."},
    Limit{"RowEndStillWins", 75, false, 10, "1234567890<Enter>", "123456"}),
    [](const ::testing::TestParamInfo<Limit>& param) { return std::string(param.param.name); });

TEST_F(LineInputTest, ArmedTrapKeyRunsItsHandlerAndNeverReachesTheText) {
    int handled = 0;
    backend.ArmTrap(TrapKey::F10);
    backend.SetTrapHandler(TrapKey::F10, [&] { ++handled; });
    // F10 comes between the digits to show that the entry goes on after the handler returns, with
    // the 1 kept and the 2 added behind it.
    const LineInputResult result = Read("1<F10>2<Enter>");
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(result.text, "12");
    EXPECT_EQ(result.value, 12);
}

}  // namespace
}  // namespace kanalsim
