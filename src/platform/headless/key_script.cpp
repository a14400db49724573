#include "platform/headless/key_script.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "base/cp437.h"
#include "base/utf8.h"
#include "platform/image/output_file.h"

// Names are case-sensitive: "<enter>" is an error whose message suggests
// "<Enter>", so every script spells a key the same way.
// A byte order mark at the very start is skipped: some editors add one.

namespace kanalsim {

namespace {

// One decoded character: its code point and where its bytes begin (they
// end where the next character's begin). Eight bytes: a script of millions
// of keys is decoded whole.
struct ScriptChar {
    char32_t code = 0;
    // 32 bits are enough because Decode refuses texts above kMaxKeyScriptBytes.
    std::uint32_t begin = 0;
};

struct NamedKey {
    std::string_view name;
    Key key;
};

// Names stand without angle brackets, as NamedTag compares them with the inside of a tag. The
// array size must equal the number of entries: a spare slot would hold an empty name, which "<>"
// would match.
const std::array<NamedKey, 23>& NamedKeys() {
    static const std::array<NamedKey, 23> keys = {{
        {"Enter", key::Char(key::kEnter)},      {"Esc", key::Char(key::kEscape)},
        {"Backspace", key::Char(key::kBackspace)}, {"Tab", key::Char(key::kTab)},
        {"F1", key::FunctionKey(1)},            {"F2", key::FunctionKey(2)},
        {"F3", key::FunctionKey(3)},            {"F4", key::FunctionKey(4)},
        {"F5", key::FunctionKey(5)},            {"F6", key::FunctionKey(6)},
        {"F7", key::FunctionKey(7)},            {"F8", key::FunctionKey(8)},
        {"F9", key::FunctionKey(9)},            {"F10", key::FunctionKey(10)},
        {"F11", key::FunctionKey(11)},          {"F12", key::FunctionKey(12)},
        {"Left", key::Extended(key::kLeft)},    {"Right", key::Extended(key::kRight)},
        {"Up", key::Extended(key::kUp)},        {"Down", key::Extended(key::kDown)},
        {"Home", key::Extended(key::kHome)},    {"End", key::Extended(key::kEnd)},
        {"Del", key::Extended(key::kDelete)},
    }};
    return keys;
}

ScriptItem PressItem(Key key) { return {ScriptItem::Kind::Press, std::move(key), {}, 0}; }

// Tags are echoed in messages up to this many bytes: a line of a megabyte
// between "<" and ">" is not printed whole.
constexpr std::size_t kEchoBytes = 40;

// `text` cut at a character boundary, "..." marking the cut.
std::string Echo(std::string_view text) {
    if (text.size() <= kEchoBytes) return std::string(text);
    // text[cut] is the first byte dropped. While it is a continuation byte the cut moves back:
    // with a two-byte character in bytes 39 and 40, cut goes from 40 to 39 and the character is
    // left out whole.
    std::size_t cut = kEchoBytes;
    while (cut > 0 && (static_cast<std::uint8_t>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)).append("...");
}

// The named key that stands for a raw control character, if any.
std::string_view NameForControl(char32_t code) {
    switch (code) {
        case key::kTab: return "<Tab>";
        case key::kEscape: return "<Esc>";
        case key::kBackspace: return "<Backspace>";
        // An empty name makes FailAtControl leave out its "write ..." hint.
        default: return {};
    }
}

// Line feed and carriage return pass because Run skips them. Code points above 0x7F pass too and
// are left to the CP437 lookup.
bool IsRawControl(char32_t code) { return (code < 0x20 && code != '\n' && code != '\r') || code == 0x7F; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

std::string CodePointLabel(char32_t code) {
    char buffer[16];
    // At least four digits, more if needed: U+20AC, U+1F600.
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
    return buffer;
}

// Reports positions as 1-based character counts; the line and column are
// added for scripts of more than one line.
class ScriptText {
public:
    // Keeps a view, not a copy: the text must outlive this object and the slices taken from it.
    explicit ScriptText(std::string_view utf8) : utf8_(utf8) { Decode(); }

    std::size_t size() const { return chars_.size(); }
    char32_t operator[](std::size_t i) const { return chars_[i].code; }
    // The bytes of characters first..last, both included.
    std::string_view Slice(std::size_t first, std::size_t last) const {
        return utf8_.substr(chars_[first].begin, End(last) - chars_[first].begin);
    }

    // `index` may be one past the last character, as FailAtByte passes it; the position is worked
    // out without reading the character there.
    [[noreturn]] void Fail(const std::string& what, std::size_t index) const {
        throw KeyScriptError("key script: " + what + " at " + Where(index));
    }
    // Control characters are invisible in an editor: the byte offset, line
    // and column find them.
    [[noreturn]] void FailAtControl(std::size_t index) const;

private:
    void Decode();
    std::string Where(std::size_t index) const;
    std::pair<std::size_t, std::size_t> LineAndColumn(std::size_t index) const;
    std::size_t End(std::size_t index) const { return index + 1 < chars_.size() ? chars_[index + 1].begin : utf8_.size(); }
    [[noreturn]] void FailAtByte(const std::string& what, std::size_t offset) const;

    std::string_view utf8_;
    std::vector<ScriptChar> chars_;
    // Set once a line feed is decoded, so a malformed byte ahead of the first line feed is
    // reported by position alone.
    bool multi_line_ = false;
};

void ScriptText::Decode() {
    // Checked before the reserve below, which takes eight bytes for each byte of text: 128 MB for
    // a script of the full 16 MB.
    if (utf8_.size() > kMaxKeyScriptBytes) {
        throw KeyScriptError("key script: longer than " + std::string(kMaxKeyScriptSize) + " (" +
                             std::to_string(utf8_.size()) + " bytes)");
    }
    // A character has at least one byte, so this is an upper bound and push_back does not
    // reallocate.
    chars_.reserve(utf8_.size());
    std::size_t offset = 0;
    // The mark gets no entry in chars_: positions count from the character after it, while byte
    // offsets still include its three bytes.
    if (utf8_.starts_with("\xEF\xBB\xBF")) offset = 3;
    while (offset < utf8_.size()) {
        const utf8::Decoded decoded = utf8::DecodeFirst(utf8_.substr(offset));
        if (!decoded.ok) FailAtByte("malformed UTF-8", offset);
        chars_.push_back({decoded.code_point, static_cast<std::uint32_t>(offset)});
        if (decoded.code_point == '\n') multi_line_ = true;
        offset += decoded.length;
    }
}

std::pair<std::size_t, std::size_t> ScriptText::LineAndColumn(std::size_t index) const {
    std::size_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < index && i < chars_.size(); ++i) {
        if (chars_[i].code == '\n') ++line, line_start = i + 1;
    }
    return {line, index - line_start + 1};
}

std::string ScriptText::Where(std::size_t index) const {
    std::string where = "position " + std::to_string(index + 1);
    // On a single line the column would only repeat the position.
    if (!multi_line_) return where;
    const auto [line, column] = LineAndColumn(index);
    return where.append(" (line ").append(std::to_string(line)).append(", column ").append(std::to_string(column)) +
           ")";
}

void ScriptText::FailAtControl(std::size_t index) const {
    const char32_t code = chars_[index].code;
    char byte[8];
    // Callers pass only characters that IsRawControl accepts, so two hex digits are enough.
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(code));
    std::string what = std::string("key script: raw control character ") + byte;
    if (const std::string_view name = NameForControl(code); !name.empty())
        what.append(" (write \"").append(name).append("\")");
    const auto [line, column] = LineAndColumn(index);
    // The byte offset counts from 0, line and column from 1.
    what.append(" at byte offset ").append(std::to_string(chars_[index].begin));
    what.append(" (line ").append(std::to_string(line)).append(", column ").append(std::to_string(column)) += ")";
    throw KeyScriptError(what);
}

// Malformed bytes end the decoding, so their position is the next character.
void ScriptText::FailAtByte(const std::string& what, std::size_t offset) const {
    char buffer[8];
    // The cast through uint8_t stops sign extension: where char is signed, a byte such as 0xC3
    // would otherwise become 0xFFFFFFC3.
    std::snprintf(buffer, sizeof buffer, "0x%02X", static_cast<unsigned>(static_cast<std::uint8_t>(utf8_[offset])));
    Fail(what + " (byte " + buffer + ")", chars_.size());
}

class Parser {
public:
    explicit Parser(std::string_view utf8) : text_(utf8) {}
    KeyScript Run();

private:
    void Character(std::size_t index);
    std::size_t Tag(std::size_t open);  // returns the index of its '>'
    void NamedTag(std::string_view tag, std::string_view name, std::size_t open);
    void ShotTag(std::string_view tag, std::string_view argument, std::size_t open);
    void WaitTag(std::string_view tag, std::string_view argument, std::size_t open);

    ScriptText text_;
    KeyScript items_;
    double waited_ = 0;  // the waits since the last key the program gets
};

KeyScript Parser::Run() {
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (IsRawControl(text_[i])) text_.FailAtControl(i);
    items_.Reserve(text_.size());  // never more steps than characters
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const char32_t c = text_[i];
        if (c == '\n' || c == '\r') continue;
        if (c != '<') {
            Character(i);
            continue;
        }
        if (i + 1 == text_.size()) text_.Fail("lone \"<\" at the end (write \"<<\" for a literal \"<\")", i);
        if (text_[i + 1] == '<') {
            items_.Add(PressItem(key::Char('<')));
            waited_ = 0;
            ++i;
            continue;
        }
        i = Tag(i);
    }
    items_.ShrinkToFit();
    return std::move(items_);
}

// F9 never reaches the program: the waits on either side of it add up.
bool ReachesTheProgram(const Key& key) { return key != key::FunctionKey(9); }

void Parser::Character(std::size_t index) {
    const char32_t c = text_[index];
    const auto code = Cp437FromUnicode(c);
    if (!code) {
        text_.Fail("character \"" + std::string(text_.Slice(index, index)) + "\" (" + CodePointLabel(c) +
                       ") has no CP437 code",
                   index);
    }
    items_.Add(PressItem(key::Char(static_cast<char>(*code))));
    waited_ = 0;
}

// A tag closes on its own line, so a missing '>' is reported where it
// opened rather than as a strange name spanning lines.
std::size_t Parser::Tag(std::size_t open) {
    std::size_t close = open + 1;
    while (close < text_.size() && text_[close] != '>' && text_[close] != '\n' && text_[close] != '\r') ++close;
    if (close == text_.size() || text_[close] != '>') {
        // `close` is at least open + 1, so the slice holds the "<" and stops before the line break
        // or the end of the text.
        const std::string opened = Echo(text_.Slice(open, close - 1));
        text_.Fail("unclosed \"" + opened + "\" (missing \">\"; write \"<<\" for a literal \"<\")", open);
    }
    const std::string_view tag = text_.Slice(open, close);
    const std::string_view inside = tag.substr(1, tag.size() - 2);
    // In "<wait 0.3>" the blank is at 4, `word` is "wait" and `argument` is " 0.3", trimmed later
    // by the handler. In "<wait>" there is no blank, so the argument is empty and WaitTag refuses
    // it with its own message.
    const std::size_t blank = inside.find(' ');
    const std::string_view word = inside.substr(0, blank);
    const std::string_view argument = blank == std::string_view::npos ? std::string_view{} : inside.substr(blank);
    // NamedTag gets all of `inside`, not just `word`: "<Enter 2>" is an unknown name, not an Enter
    // whose argument is dropped.
    if (word == "shot")
        ShotTag(tag, argument, open);
    else if (word == "wait")
        WaitTag(tag, argument, open);
    else
        NamedTag(tag, inside, open);
    return close;
}

void Parser::NamedTag(std::string_view tag, std::string_view name, std::size_t open) {
    for (const NamedKey& named : NamedKeys()) {
        if (named.name == name) {
            items_.Add(PressItem(named.key));
            if (ReachesTheProgram(named.key)) waited_ = 0;
            return;
        }
    }
    std::string message = "unknown key name \"" + Echo(tag) + "\"";
    const std::string_view word = name.substr(0, name.find(' '));
    for (std::string_view known : {std::string_view("shot"), std::string_view("wait")}) {
        if (EqualIgnoringCase(word, known)) message += " (did you mean \"<" + std::string(known) + " ...>\"?)";
    }
    for (const NamedKey& named : NamedKeys()) {
        if (EqualIgnoringCase(named.name, name)) message += " (did you mean \"<" + std::string(named.name) + ">\"?)";
    }
    text_.Fail(message, open);
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void Parser::ShotTag(std::string_view tag, std::string_view argument, std::size_t open) {
    const std::string_view path = TrimBlanks(argument);
    if (!TakesAPicture(path)) {
        text_.Fail("bad screenshot \"" + Echo(tag) + "\" (expected \"<shot NAME.png>\" or a device)", open);
    }
    items_.Add({ScriptItem::Kind::Shot, {}, std::string(path), 0});
}

// Plain decimals only (2, 0.3): no sign, exponent, or "inf".
std::optional<double> ParseSeconds(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Without a point the fraction counts as "0", so "2" passes. "2." and ".5" fail because each
    // side needs a digit, and "1.2.3" because its fraction is "2.3".
    const std::string_view fraction = point == std::string_view::npos ? "0" : text.substr(point + 1);
    const auto all_digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Must come before from_chars, which would itself accept "-1", "1e3" and "inf".
    if (!all_digits(whole) || !all_digits(fraction)) return std::nullopt;
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Refuses digits whose value is out of range for a double.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return seconds;
}

void Parser::WaitTag(std::string_view tag, std::string_view argument, std::size_t open) {
    const auto seconds = ParseSeconds(TrimBlanks(argument));
    if (!seconds) {
        text_.Fail("bad wait \"" + Echo(tag) + "\" (expected seconds such as \"<wait 0.3>\" or \"<wait 2>\")",
                   open);
    }
    // The run's limit is the longest a script may hold a key back: a longer
    // wait would run into it, so it is refused before anything runs.
    waited_ += *seconds;
    if (*seconds > kMaxWaitSeconds) {
        text_.Fail("\"" + Echo(tag) + "\" waits more than " + kMaxWaitText + ", the limit of a run without a key,",
                   open);
    }
    if (waited_ > kMaxWaitSeconds) {
        char total[32];
        std::snprintf(total, sizeof total, "%.15g", waited_);
        text_.Fail("\"" + Echo(tag) + "\" brings the waits before one key to " + total + " s, more than " +
                       kMaxWaitText + ", the limit of a run without a key,",
                   open);
    }
    items_.Add({ScriptItem::Kind::Wait, {}, {}, *seconds});
}

}  // namespace

KeyScript::KeyScript(std::initializer_list<ScriptItem> items) {
    for (const ScriptItem& item : items) Add(item);
}

// Builds a new item on each call, copying the path of a shot; KindAt and ShotPaths avoid that.
// `index` must be below size().
ScriptItem KeyScript::operator[](std::size_t index) const {
    const Step& step = steps_[index];
    switch (step.kind) {
        case ScriptItem::Kind::Shot: return {step.kind, {}, shots_[step.index], 0};
        case ScriptItem::Kind::Wait: return {step.kind, {}, {}, waits_[step.index]};
        case ScriptItem::Kind::Press: break;
    }
    // The length is passed along because a two-byte key fills step.key and leaves no room for a
    // terminating zero.
    return {step.kind, Key(step.key, step.key_size), {}, 0};
}

void KeyScript::Add(const ScriptItem& item) {
    // A press fills key and key_size, a shot or wait only index, which counts within its own
    // table: after one press, one shot and one wait, both indexes are 0.
    Step step{item.kind, 0, {}, 0};
    switch (item.kind) {
        case ScriptItem::Kind::Press:
            // Checked before anything is stored, so a refused key leaves the script as it was.
            if (item.key.empty() || item.key.size() > sizeof step.key)
                throw std::invalid_argument("a scripted key has one or two bytes");
            step.key_size = static_cast<std::uint8_t>(item.key.size());
            item.key.copy(step.key, item.key.size());
            break;
        case ScriptItem::Kind::Shot:
            step.index = static_cast<std::uint32_t>(shots_.size());
            shots_.push_back(item.path);
            break;
        case ScriptItem::Kind::Wait:
            step.index = static_cast<std::uint32_t>(waits_.size());
            waits_.push_back(item.seconds);
            break;
    }
    steps_.push_back(step);
}

// Goes through Add because the indexes in `more` refer to its own tables; steps copied as they are
// would point at the wrong names and waits here.
void KeyScript::Append(const KeyScript& more) {
    // No exact reserve: scripts appended piece by piece would copy all
    // steps each time; the vector's own growth keeps it linear.
    for (std::size_t i = 0; i < more.size(); ++i) Add(more[i]);
}

// The result holds its own copies, so `utf8` need only last for this call.
KeyScript ParseKeyScript(std::string_view utf8) { return Parser(utf8).Run(); }

}  // namespace kanalsim
