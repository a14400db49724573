#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kanalsim {
namespace {

// Items in a compact form: printable ASCII keys as themselves, other
// characters as #code, extended keys as ^scan, then shot(path), wait(s).
std::string Describe(const std::vector<ScriptItem>& items) {
    std::ostringstream out;
    for (const ScriptItem& item : items) {
        if (!out.str().empty()) out << ' ';
        switch (item.kind) {
            case ScriptItem::Kind::Shot: out << "shot(" << item.path << ")"; break;
            case ScriptItem::Kind::Wait: out << "wait(" << item.seconds << ")"; break;
            case ScriptItem::Kind::Press: {
                const auto c = static_cast<unsigned char>(item.key.empty() ? 0 : item.key[0]);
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

struct GoodScript {
    const char* script;
    const char* items;
};

void PrintTo(const GoodScript& s, std::ostream* out) { *out << '"' << s.script << '"'; }

class KeyScriptGood : public ::testing::TestWithParam<GoodScript> {};

TEST_P(KeyScriptGood, ParsesToItems) {
    EXPECT_EQ(Describe(ParseKeyScript(GetParam().script)), GetParam().items) << "script: " << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    KeyScript, KeyScriptGood,
    ::testing::Values(
        GoodScript{"", ""},
        GoodScript{"ab1", "a b 1"},
        GoodScript{"a b", "a #32 b"},
        GoodScript{"a\nb\r\nc\n", "a b c"},
        GoodScript{"<Enter><Esc><Backspace><Tab>", "#13 #27 #8 #9"},
        GoodScript{"<F1><F2><F9><F10><F11><F12>", "^59 ^60 ^67 ^68 ^133 ^134"},
        GoodScript{"<Left><Right><Up><Down><Home><End><Del>", "^75 ^77 ^72 ^80 ^71 ^79 ^83"},
        GoodScript{"<<", "<"},
        GoodScript{"a<<b", "a < b"},
        GoodScript{"<<Enter>", "< E n t e r >"},
        GoodScript{"a>b", "a > b"},
        // German letters and the symbols the texts use, in CP437.
        GoodScript{"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84", "#132 #148 #129 #225 #142"},
        GoodScript{"\xC2\xB5\xCE\xA9\xC2\xB0", "#230 #234 #248"},
        GoodScript{"<shot a.png>", "shot(a.png)"},
        GoodScript{"<shot out/menu 2.png>", "shot(out/menu 2.png)"},
        GoodScript{"<shot   spaced.png  >", "shot(spaced.png)"},
        GoodScript{"<wait 0.3>", "wait(0.3)"},
        GoodScript{"<wait 2>", "wait(2)"},
        GoodScript{"<wait 0>", "wait(0)"},
        GoodScript{"<wait 012.50>", "wait(12.5)"},
        GoodScript{"1<wait 0.5><shot s.png><F2>x", "1 wait(0.5) shot(s.png) ^60 x"},
        GoodScript{"\xEF\xBB\xBFok", "o k"}));

TEST(KeyScript, WaitSecondsAreExact) {
    const auto items = ParseKeyScript("<wait 0.3><wait 1.25>");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].seconds, 0.3);
    EXPECT_EQ(items[1].seconds, 1.25);
}

TEST(KeyScript, ErrorMessageNamesTheTextAndItsPosition) {
    try {
        ParseKeyScript("abcd<Enterr>");
        FAIL() << "no error";
    } catch (const KeyScriptError& e) {
        EXPECT_STREQ(e.what(), "key script: unknown key name \"<Enterr>\" at position 5");
    }
}

struct BadScript {
    const char* script;
    std::vector<std::string> fragments;
};

void PrintTo(const BadScript& s, std::ostream* out) { *out << '"' << s.script << '"'; }

class KeyScriptBad : public ::testing::TestWithParam<BadScript> {};

TEST_P(KeyScriptBad, ThrowsNamingTheFault) {
    try {
        const auto items = ParseKeyScript(GetParam().script);
        FAIL() << "no error; parsed to: " << Describe(items);
    } catch (const KeyScriptError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("key script: ", 0), 0u) << message;
        for (const std::string& fragment : GetParam().fragments)
            EXPECT_NE(message.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in: " << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeyScript, KeyScriptBad,
    ::testing::Values(
        BadScript{"ab<Enterr>", {"unknown key name \"<Enterr>\"", "at position 3"}},
        BadScript{"<>", {"unknown key name \"<>\"", "position 1"}},
        BadScript{"<F13>", {"unknown key name \"<F13>\""}},
        BadScript{"<enter>", {"unknown key name \"<enter>\"", "did you mean \"<Enter>\""}},
        BadScript{"<ESC>", {"did you mean \"<Esc>\""}},
        BadScript{"<Shot a.png>", {"unknown key name \"<Shot a.png>\"", "did you mean \"<shot ...>\""}},
        BadScript{"x<Enter", {"unclosed \"<Enter\"", "position 2"}},
        BadScript{"x<Enter\n>", {"unclosed \"<Enter\"", "position 2 (line 1, column 2)"}},
        BadScript{"abc<", {"lone \"<\"", "position 4", "<<"}},
        BadScript{"<shot a.txt>", {"bad screenshot \"<shot a.txt>\"", ".png"}},
        BadScript{"<shot .png>", {"bad screenshot \"<shot .png>\""}},
        BadScript{"<shot>", {"bad screenshot \"<shot>\""}},
        BadScript{"<shot    >", {"bad screenshot"}},
        BadScript{"<wait>", {"bad wait \"<wait>\""}},
        BadScript{"<wait -1>", {"bad wait \"<wait -1>\""}},
        BadScript{"<wait abc>", {"bad wait"}},
        BadScript{"<wait 1e3>", {"bad wait"}},
        BadScript{"<wait .5>", {"bad wait"}},
        BadScript{"<wait 1.>", {"bad wait"}},
        BadScript{"<wait inf>", {"bad wait"}},
        BadScript{"<wait 1 2>", {"bad wait"}},
        BadScript{"a\xFF", {"malformed UTF-8", "0xFF", "position 2"}},
        BadScript{"ab\xC3", {"malformed UTF-8", "position 3"}},
        BadScript{"\xC0\xAF", {"malformed UTF-8"}},       // overlong "/"
        BadScript{"\xED\xA0\x80", {"malformed UTF-8"}},   // surrogate
        BadScript{"\xF4\x90\x80\x80", {"malformed UTF-8"}},  // past U+10FFFF
        BadScript{"a\xE2\x82\xAC", {"character \"\xE2\x82\xAC\" (U+20AC) has no CP437 code", "position 2"}},
        BadScript{"\xF0\x9F\x98\x80", {"(U+1F600) has no CP437 code"}},
        BadScript{"ab\ncd<Foo>", {"\"<Foo>\"", "position 6 (line 2, column 3)"}},
        BadScript{"\n\n\xC3\xA4\xE2\x82\xAC", {"position 4 (line 3, column 2)"}}));

}  // namespace
}  // namespace kanalsim
