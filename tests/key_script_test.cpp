#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "support/case_name.h"
#include "support/heap_bytes.h"

namespace kanalsim {
namespace {

// Items in a compact form: printable ASCII keys as themselves, other
// characters as #code, extended keys as ^scan, then shot(path), wait(s).
std::string Describe(const KeyScript& items) {
    std::ostringstream out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ScriptItem item = items[i];
        if (!out.str().empty()) out << ' ';
        switch (item.kind) {
            case ScriptItem::Kind::Shot: out << "shot(" << item.path << ")"; break;
            case ScriptItem::Kind::Wait: out << "wait(" << item.seconds << ")"; break;
            case ScriptItem::Kind::Press: {
                // Unsigned, because CP437 codes above 127 would turn negative where char is
                // signed: a-umlaut must print as #132, not #-124. An empty key has no first byte
                // to read; it gets 0 here and ends in the bad key branch.
                const auto c = static_cast<unsigned char>(item.key.empty() ? 0 : item.key[0]);
                // Extended keys are picked out first and printed by scan code, so F1 gives ^59.
                // What remains must be exactly one byte; another length prints as a bad key, which
                // no expected text matches. A blank goes out as #32 because blanks separate the
                // items.
                if (key::IsExtended(item.key))
                    out << '^' << int{key::ScanCode(item.key)};
                else if (item.key.size() != 1)
                    out << "?bad key of " << item.key.size() << " bytes";
                else if (c > ' ' && c < 127)
                    out << c;
                else
                    out << '#' << int{c};
                break;
            }
        }
    }
    return out.str();
}

// The items text must follow the format of Describe to the letter, since the two are compared as
// whole strings.
struct GoodScript {
    const char* name;
    std::string_view script;
    const char* items;
};

// GoogleTest finds this by argument lookup and shows the case name; otherwise it would dump the
// bytes of the struct.
void PrintTo(const GoodScript& s, std::ostream* out) { *out << s.name; }

class KeyScriptGood : public ::testing::TestWithParam<GoodScript> {};

TEST_P(KeyScriptGood, ParsesToItems) {
    EXPECT_EQ(Describe(ParseKeyScript(GetParam().script)), GetParam().items) << "script: " << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    KeyScript, KeyScriptGood,
    ::testing::Values(
        GoodScript{"Empty", "", ""},
        GoodScript{"LettersAndDigits", "ab1", "a b 1"},
        GoodScript{"Blank", "a b", "a #32 b"},
        GoodScript{"NewlinesIgnored", "a\nb\r\nc\n", "a b c"},
        GoodScript{"ControlKeyNames", "<Enter><Esc><Backspace><Tab>", "#13 #27 #8 #9"},
        GoodScript{"FunctionKeys", "<F1><F2><F9><F10><F11><F12>", "^59 ^60 ^67 ^68 ^133 ^134"},
        GoodScript{"CursorKeys", "<Left><Right><Up><Down><Home><End><Del>", "^75 ^77 ^72 ^80 ^71 ^79 ^83"},
        GoodScript{"LiteralLessThan", "<<", "<"},
        GoodScript{"LiteralLessThanBetween", "a<<b", "a < b"},
        GoodScript{"LiteralLessThanBeforeAName", "<<Enter>", "< E n t e r >"},
        GoodScript{"GreaterThan", "a>b", "a > b"},
        // German letters and the symbols the texts use, in CP437.
        GoodScript{"Umlauts", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84", "#132 #148 #129 #225 #142"},
        GoodScript{"Symbols", "\xC2\xB5\xCE\xA9\xC2\xB0", "#230 #234 #248"},
        GoodScript{"Shot", "<shot a.png>", "shot(a.png)"},
        GoodScript{"ShotInAFolderWithBlank", "<shot out/menu 2.png>", "shot(out/menu 2.png)"},
        GoodScript{"ShotBlanksTrimmed", "<shot   spaced.png  >", "shot(spaced.png)"},
        // A device needs no ".png": it takes the picture and keeps nothing.
        GoodScript{"ShotDevice", "<shot /dev/null>", "shot(/dev/null)"},
        GoodScript{"WaitFraction", "<wait 0.3>", "wait(0.3)"},
        GoodScript{"WaitWhole", "<wait 2>", "wait(2)"},
        GoodScript{"WaitZero", "<wait 0>", "wait(0)"},
        GoodScript{"WaitLeadingZero", "<wait 012.50>", "wait(12.5)"},
        // Up to 24 hours before each key, the waits before one key together.
        GoodScript{"WaitADay", "<wait 86400>", "wait(86400)"},
        GoodScript{"WaitsAddingUpToADay", "<wait 43200.5><wait 43199.5>x", "wait(43200.5) wait(43199.5) x"},
        GoodScript{"WaitADayBeforeEachKey", "<wait 86400>x<wait 86400><Enter><wait 86400>",
                   "wait(86400) x wait(86400) #13 wait(86400)"},
        GoodScript{"Mixed", "1<wait 0.5><shot s.png><F2>x", "1 wait(0.5) shot(s.png) ^60 x"},
        GoodScript{"ByteOrderMark", "\xEF\xBB\xBFok", "o k"}),
    NamedCase{});

TEST(KeyScript, WaitSecondsAreExact) {
    const auto items = ParseKeyScript("<wait 0.3><wait 1.25>");
    ASSERT_EQ(items.size(), 2u);
    // Compared with no tolerance: the parsed value must be the very double the compiler makes of
    // 0.3. Adding up decimal digits step by step could miss it in the last bit.
    EXPECT_EQ(items[0].seconds, 0.3);
    EXPECT_EQ(items[1].seconds, 1.25);
}

TEST(KeyScript, ErrorMessageNamesTheTextAndItsPosition) {
    try {
        ParseKeyScript("abcd<Enterr>");
        FAIL() << "no error";
    } catch (const KeyScriptError& e) {
        // Positions count from 1 and point at the opening "<": four letters come before it, so it
        // stands at 5.
        EXPECT_STREQ(e.what(), "key script: unknown key name \"<Enterr>\" at position 5");
    }
}

// The script is a string_view so that it can hold a NUL byte: "ab\0c"sv keeps all four bytes,
// where a plain C string would end after two. The fragments may appear in the message in any
// order, but none may be absent.
struct BadScript {
    const char* name;
    std::string_view script;
    std::vector<std::string> fragments;
};

void PrintTo(const BadScript& s, std::ostream* out) { *out << s.name; }

class KeyScriptBad : public ::testing::TestWithParam<BadScript> {};

// Uses ADD_FAILURE because FAIL returns without a value and cannot stand in a function that
// returns a string. After a script that parses, the empty result also fails the callers' searches.
// Exceptions of another type are not caught here and fail the test.
std::string MessageFor(std::string_view script) {
    try {
        const KeyScript items = ParseKeyScript(script);
        ADD_FAILURE() << "no error; parsed to: " << Describe(items);
    } catch (const KeyScriptError& e) {
        return e.what();
    }
    return "";
}

TEST_P(KeyScriptBad, ThrowsNamingTheFault) {
    const std::string message = MessageFor(GetParam().script);
    // With a start of 0, rfind can match only at the very beginning, so this tests the prefix.
    EXPECT_EQ(message.rfind("key script: ", 0), 0u) << message;
    for (const std::string& fragment : GetParam().fragments)
        EXPECT_NE(message.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in: " << message;
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    KeyScript, KeyScriptBad,
    ::testing::Values(
        BadScript{"UnknownName", "ab<Enterr>", {"unknown key name \"<Enterr>\"", "at position 3"}},
        BadScript{"EmptyName", "<>", {"unknown key name \"<>\"", "position 1"}},
        BadScript{"NoF13", "<F13>", {"unknown key name \"<F13>\""}},
        BadScript{"LowerCaseName", "<enter>", {"unknown key name \"<enter>\"", "did you mean \"<Enter>\""}},
        BadScript{"UpperCaseName", "<ESC>", {"did you mean \"<Esc>\""}},
        BadScript{"UpperCaseShot", "<Shot a.png>", {"unknown key name \"<Shot a.png>\"", "did you mean \"<shot ...>\""}},
        BadScript{"Unclosed", "x<Enter", {"unclosed \"<Enter\"", "position 2"}},
        BadScript{"UnclosedOnItsLine", "x<Enter\n>", {"unclosed \"<Enter\"", "position 2 (line 1, column 2)"}},
        BadScript{"LoneLessThan", "abc<", {"lone \"<\"", "position 4", "<<"}},
        BadScript{"ShotNotPng", "<shot a.txt>", {"bad screenshot \"<shot a.txt>\"", ".png"}},
        BadScript{"ShotOnlyExtension", "<shot .png>", {"bad screenshot \"<shot .png>\""}},
        BadScript{"ShotWithoutName", "<shot>", {"bad screenshot \"<shot>\""}},
        BadScript{"ShotBlanksOnly", "<shot    >", {"bad screenshot"}},
        BadScript{"WaitWithoutSeconds", "<wait>", {"bad wait \"<wait>\""}},
        BadScript{"WaitNegative", "<wait -1>", {"bad wait \"<wait -1>\""}},
        BadScript{"WaitWord", "<wait abc>", {"bad wait"}},
        BadScript{"WaitExponent", "<wait 1e3>", {"bad wait"}},
        BadScript{"WaitNoWholePart", "<wait .5>", {"bad wait"}},
        BadScript{"WaitNoFraction", "<wait 1.>", {"bad wait"}},
        BadScript{"WaitInfinite", "<wait inf>", {"bad wait"}},
        BadScript{"WaitTwoNumbers", "<wait 1 2>", {"bad wait"}},
        // A run that waits longer for a key stops: refused before it runs.
        BadScript{"WaitLongerThanADay", "x<wait 86400.001>",
                  {"\"<wait 86400.001>\" waits more than 24 hours (86400 s)", "at position 2"}},
        BadScript{"WaitsBeforeOneKeyLongerThanADay", "x<wait 80000><wait 6400.5>y",
                  {"\"<wait 6400.5>\" brings the waits before one key to 86400.5 s", "24 hours", "at position 14"}},
        // Neither a shot nor F9 (the window's key) reaches the program.
        BadScript{"WaitsAroundAShotAddUp", "<wait 50000><shot a.png><wait 50000>",
                  {"\"<wait 50000>\" brings the waits before one key to 100000 s", "position 25"}},
        BadScript{"WaitsAroundF9AddUp", "<wait 50000><F9><wait 50000>x", {"to 100000 s", "position 17"}},
        BadScript{"ShotDirectoryWithoutPng", "<shot /dev>", {"bad screenshot \"<shot /dev>\""}},
        BadScript{"InvalidByte", "a\xFF", {"malformed UTF-8", "0xFF", "position 2"}},
        BadScript{"TruncatedCharacter", "ab\xC3", {"malformed UTF-8", "position 3"}},
        BadScript{"Overlong", "\xC0\xAF", {"malformed UTF-8"}},
        BadScript{"Surrogate", "\xED\xA0\x80", {"malformed UTF-8"}},
        BadScript{"BeyondUnicode", "\xF4\x90\x80\x80", {"malformed UTF-8"}},
        BadScript{"EuroSign", "a\xE2\x82\xAC", {"character \"\xE2\x82\xAC\" (U+20AC) has no CP437 code", "position 2"}},
        BadScript{"Emoji", "\xF0\x9F\x98\x80", {"(U+1F600) has no CP437 code"}},
        BadScript{"PositionOnLine2", "ab\ncd<Foo>", {"\"<Foo>\"", "position 6 (line 2, column 3)"}},
        BadScript{"PositionCountsCharacters", "\n\n\xC3\xA4\xE2\x82\xAC", {"position 4 (line 3, column 2)"}},
        // Raw control characters: invisible in an editor, so the message
        // gives the byte offset as well as line and column.
        BadScript{"RawNul", "ab\0c"sv, {"raw control character 0x00", "at byte offset 2 (line 1, column 3)"}},
        BadScript{"RawEsc", "x\x1B", {"raw control character 0x1B", "write \"<Esc>\"", "byte offset 1"}},
        BadScript{"RawTab", "a\tb", {"raw control character 0x09", "write \"<Tab>\"", "(line 1, column 2)"}},
        BadScript{"RawBackspace", "\x08", {"write \"<Backspace>\"", "byte offset 0"}},
        BadScript{"RawDelete", "ab\x7F", {"raw control character 0x7F"}},
        BadScript{"RawControlAfterUmlaut", "\xC3\xA4\n\xC3\xB6\x01", {"0x01", "at byte offset 5 (line 2, column 2)"}},
        BadScript{"RawControlInATag", "<shot a\x02.png>", {"0x02", "byte offset 7"}}),
    NamedCase{});

// A tag is echoed in the message only so far: a line of junk is not
// printed whole.
TEST(KeyScript, LongBadTagsAreEchoedCut) {
    const std::string junk(5000, 'x');
    // One script for each message that echoes a tag: unknown name, unclosed tag, bad wait and bad
    // shot.
    for (const std::string& script : {"<" + junk + ">", "<" + junk, "<wait " + junk + ">", "<shot " + junk + ">"}) {
        const std::string message = MessageFor(script);
        EXPECT_LT(message.size(), 200u) << message.substr(0, 300);
        EXPECT_NE(message.find("xxx...\""), std::string::npos) << message.substr(0, 300);
    }
    // Cut between characters, not inside one.
    std::string umlauts = "<";
    // Forty umlauts are 80 bytes, enough to force a cut. A cut inside a character would leave a
    // lone C3 before the dots, and the last check would find no whole umlaut there.
    for (int i = 0; i < 40; ++i) umlauts += "\xC3\xA4";
    const std::string message = MessageFor(umlauts + ">");
    EXPECT_NE(message.find("\"<\xC3\xA4"), std::string::npos) << message;
    EXPECT_NE(message.find("\xC3\xA4...\""), std::string::npos) << message;
}

TEST(KeyScript, RefusesAScriptLongerThanTheLimit) {
    // One byte over is enough to be refused.
    const std::string too_long(kMaxKeyScriptBytes + 1, 'a');
    EXPECT_NE(MessageFor(too_long).find("longer than 16 MB"), std::string::npos);
}

// A script is held whole for the run: a long one must not cost the memory
// of a string per key (it did: about 80 bytes a key, 130 while parsing).
TEST(KeyScript, AParsedKeyTakesAFewBytes) {
    const std::string text(1u << 20, 'a');
    // Read after the text is allocated, so that the text's own megabyte is not counted as held by
    // the script.
    const long before = HeapBytesInUse();
    const KeyScript script = ParseKeyScript(text);
    const long held = HeapBytesInUse() - before;
    // Makes sure that every letter became an item; a script that had lost keys would look cheap in
    // the next check.
    ASSERT_EQ(script.size(), text.size());
    // Ten bytes for each of the 1048576 keys allows about 10 MB. Memory used during parsing and
    // freed again does not count.
    EXPECT_LE(static_cast<double>(held) / static_cast<double>(text.size()), 10.0) << held << " bytes held";
}

TEST(KeyScript, ItemsReadBackAsTheyWereAdded) {
    // The fields are kind, key, path and seconds; those a kind does not use stay empty or 0.
    KeyScript script{{ScriptItem::Kind::Press, key::FunctionKey(11), {}, 0},
                     {ScriptItem::Kind::Shot, {}, "a.png", 0},
                     {ScriptItem::Kind::Wait, {}, {}, 2.5},
                     {ScriptItem::Kind::Press, "x", {}, 0}};
    script.Append(ParseKeyScript("<shot b.png><wait 0.25>"));
    EXPECT_EQ(Describe(script), "^133 shot(a.png) wait(2.5) x shot(b.png) wait(0.25)");
    // Paths come in script order, those from the appended part after the earlier ones.
    EXPECT_EQ(script.ShotPaths(), (std::vector<std::string>{"a.png", "b.png"}));
    // A press must hold a real key: an empty one and one of three bytes are both refused with an
    // exception.
    EXPECT_THROW(script.Add({ScriptItem::Kind::Press, "", {}, 0}), std::invalid_argument);
    EXPECT_THROW(script.Add({ScriptItem::Kind::Press, "abc", {}, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace kanalsim
