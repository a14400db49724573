#include "calculator/field_entry.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <optional>

#include "base/cp437.h"
#include "design/entry.h"
#include "design/picture_format.h"
#include "calculator/entry_frame.h"
#include "calculator/hints.h"
#include "draw/line_input.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using R = DesignRecord;

Design DesignOf(const EntrySetting& s) { return kanalsim::DesignOf(s.circuit, s.variant); }
bool IsGateDivider(const EntrySetting& s) { return HeaderFamilyOf(DesignOf(s)) == HeaderFamily::GateDivider; }
Fet FetOf(const EntrySetting& s) { return CircuitNumbered(s.circuit).fet; }
bool IsEnhancement(const EntrySetting& s) { return FetOf(s) == Fet::Enhancement; }
// The source circuits of the junction FET and the depletion type form
// reing_Ohm in their result, as their reing header stands apart.
bool IsPlainSource(const EntrySetting& s) { return DesignOf(s) == Design::Source; }
char Sign(const EntrySetting& s) { return ChannelSign(s.polarity); }
char GateSign(const EntrySetting& s) { return GateSourceSign(s.polarity, FetOf(s)); }

std::string WithSign(std::string_view before, char sign, std::string_view after) {
    std::string text(before);
    text += sign;
    text += after;
    return text;
}

// Which sign a label or header text carries.
enum class SignKind { None, OfChannel, OfGateSource };

char SignOf(const EntrySetting& s, SignKind kind) { return kind == SignKind::OfGateSource ? GateSign(s) : Sign(s); }

// What the entry prints for a field: the label (its sign between the two
// parts), the cells, and the picture of the value printed again.
struct FieldLook {
    std::string_view label, labelAfterSign;  // labelAfterSign with a sign only
    SignKind labelSign;
    Cell labelCell, inputCell, redisplayCell;
    std::string_view redisplayPicture;
    bool signedRedisplay;  // the channel sign before the picture
};

// How the header shows a value: a signed picture, the sign before the
// picture, the picture alone, or Rg in kΩ or MΩ.
enum class HeaderStyle { Signed, SignFirst, Plain, Rg };

// One given value: its record member, how it looks, where the header shows
// it (x per header; 0 for the same as the first) and how it is taken.
struct FieldRow {
    GivenField field;
    float DesignRecord::*member;
    FieldLook look;
    const FieldLook* gateDividerLook;  // nullptr: the same look
    int headerY, headerX, gateDividerX, plainSourceX;
    HeaderStyle header;
    SignKind headerSign;
    std::string_view headerPicture, headerSuffix;
    void (*take)(const EntrySetting&, float, DesignRecord&);
    // The value offered in a suggestion field; nullptr for a plain field.
    float (*suggestion)(const EntrySetting&, const DesignRecord&);
};

using enum SignKind;
using enum HeaderStyle;
constexpr FieldLook kGateDividerRg{"Rg=     kΩ", {}, None, {28, 70}, {28, 73}, {28, 70}, "Rg= ####", false};
constexpr int kLine1 = kHeaderLine1Y, kLine2 = kHeaderLine2Y;

float HalfSupply(const EntrySetting&, const DesignRecord& r) { return HalfSupplySuggestion(r); }

// In the order of GivenField.
constexpr FieldRow kFields[] = {
    {GivenField::UB, &R::UB, {"UB=", "     V", OfChannel, {14, 70}, {14, 75}, {14, 75}, "##.#", false}, nullptr,
     kLine1, 82, 77, 0, Signed, OfChannel, "##.#", "",
     [](const EntrySetting& s, float v, R& r) { TakeUB(r, v, Sign(s)); }, nullptr},
    {GivenField::Ugs, &R::Ugs, {"UGS=", "    V", OfGateSource, {17, 70}, {17, 75}, {17, 75}, "##.#", false}, nullptr,
     kLine1, 178, 154, 0, Signed, OfGateSource, "#.#", "", [](const EntrySetting&, float v, R& r) { r.Ugs = v; },
     nullptr},
    {GivenField::ID, &R::ID, {"ID=    mA", {}, None, {18, 71}, {18, 74}, {18, 74}, "##.#", false}, nullptr, kLine1,
     254, 287, 0, SignFirst, OfChannel, "##.#", "", [](const EntrySetting&, float v, R& r) { TakeID(r, v); }, nullptr},
    {GivenField::URs, &R::URs, {"URs=", "    V", OfChannel, {17, 70}, {17, 75}, {17, 75}, "##.#", false}, nullptr,
     kLine1, 228, 0, 0, Signed, OfChannel, "#.#", "", [](const EntrySetting&, float v, R& r) { r.URs = v; }, nullptr},
    {GivenField::UD0, &R::UD0, {"UD0=     V", {}, None, {21, 70}, {21, 75}, {21, 74}, "##.#", true}, nullptr, kLine1,
     355, 384, 0, Signed, OfChannel, "##.#", "",
     [](const EntrySetting& s, float v, R& r) { TakeSourceUD0(r, v, Sign(s)); }, HalfSupply},
    {GivenField::US0, &R::US0, {"US0=     V", {}, None, {21, 70}, {21, 75}, {21, 74}, "##.#", true}, nullptr, kLine1,
     355, 384, 0, Signed, OfChannel, "##.#", "",
     [](const EntrySetting& s, float v, R& r) { TakeDrainUS0(r, v, Sign(s), IsEnhancement(s)); }, HalfSupply},
    {GivenField::UDS, &R::UDS, {"UDS=     V", {}, None, {21, 70}, {21, 75}, {21, 74}, "##.#", true}, nullptr, kLine1,
     355, 384, 0, Signed, OfChannel, "##.#", "",
     [](const EntrySetting& s, float v, R& r) {
         IsGateDivider(s) ? TakeGateDividerUDS(r, v, Sign(s)) : TakeGateUDS(r, v, Sign(s));
     },
     [](const EntrySetting& s, const R& r) {
         return IsGateDivider(s) ? GateDividerUDSSuggestion(r) : GateUDSSuggestion(r);
     }},
    {GivenField::S, &R::S, {"S=    mA/V", {}, None, {23, 70}, {23, 72}, {23, 72}, "##.#", false}, nullptr, kLine2, 80,
     0, 0, Plain, None, "##.#", "", [](const EntrySetting&, float v, R& r) { TakeS(r, v); }, nullptr},
    {GivenField::rDS, &R::rDS, {"rDS=    kΩ", {}, None, {26, 70}, {26, 74}, {26, 70}, "rDS=##.#", false}, nullptr,
     kLine2, 187, 0, 0, Plain, None, "##.#", "", [](const EntrySetting&, float v, R& r) { TakeRDS(r, v); }, nullptr},
    {GivenField::fgu, &R::fgu, {"fgu=    Hz", {}, None, {27, 70}, {27, 74}, {27, 74}, "####Hz", false}, nullptr,
     kLine2, 276, 0, 0, Plain, None, "####", "", [](const EntrySetting&, float v, R& r) { TakeFgu(r, v); }, nullptr},
    // The source circuits 1 and 4 form reing_Ohm in their result.
    {GivenField::reing, &R::reing, {"reing=    kΩ", {}, None, {28, 68}, {28, 74}, {28, 68}, "reing=####kΩ", false},
     nullptr, kLine2, 378, 0, 382, Plain, None, "####", "kΩ",
     [](const EntrySetting& s, float v, R& r) { TakeReing(r, v, !IsPlainSource(s)); }, nullptr},
    {GivenField::Rg, &R::Rg, {"Rg =    kΩ", {}, None, {28, 70}, {28, 74}, {28, 70}, "Rg =####", false},
     &kGateDividerRg, kLine2, 363, 368, 0, Rg, None, "", "", [](const EntrySetting&, float v, R& r) { TakeRg(r, v); },
     nullptr},
};
static_assert(std::size(kFields) == static_cast<std::size_t>(GivenField::Rg) + 1);

const FieldRow& RowOf(GivenField field) { return kFields[static_cast<int>(field)]; }

const FieldLook& LookOf(const EntrySetting& s, const FieldRow& row) {
    return row.gateDividerLook && IsGateDivider(s) ? *row.gateDividerLook : row.look;
}

int HeaderX(const EntrySetting& s, const FieldRow& row) {
    if (row.gateDividerX && IsGateDivider(s)) return row.gateDividerX;
    if (row.plainSourceX && IsPlainSource(s)) return row.plainSourceX;
    return row.headerX;
}

void Print(Program& p, Cell cell, std::string_view utf8) {
    p.grid.Locate(cell.row, cell.column);
    p.grid.Print(utf8);
}

// The suggestion fields: UD0 (source circuits), US0 (drain), UDS (gate).
bool IsSuggestionField(GivenField field) { return RowOf(field).suggestion != nullptr; }

// The sign the entry shows before the typed value: the label's, or the
// channel's before a signed suggestion; none for the other fields.
std::optional<char> ShownSign(const EntrySetting& s, const FieldLook& look) {
    if (look.labelSign != None) return SignOf(s, look.labelSign);
    if (look.signedRedisplay) return Sign(s);
    return std::nullopt;
}

// The typed value; a sign typed that repeats the one shown says the same
// as none ("UGS=-" and "-3" is 3, not -3).
float TypedValue(const LineInputResult& typed, std::optional<char> shown) {
    const bool repeated = shown && !typed.text.empty() && typed.text.front() == *shown;
    return repeated ? std::fabs(typed.value) : typed.value;
}

int CellCount(std::string_view utf8) { return static_cast<int>(Cp437FromUtf8(utf8).size()); }

// The most characters a value may be typed with: the echo stays within
// the field's cells (those of its label, which end left of the frame), and
// so does the value printed again under it, whose picture grows with the
// digits typed ("####Hz" of 99999 is "99999Hz").
int TypedLimit(const FieldLayout& layout, bool prompt) {
    const int last = layout.labelCell.column + CellCount(layout.label) - 1;
    int limit = last - (layout.inputCell.column + (prompt ? 1 : 0)) + 1;
    for (; limit > 1; --limit) {
        const float widest = std::pow(10.0f, static_cast<float>(limit)) - 1.0f;
        const int end = layout.redisplayCell.column + CellCount(FormatPicture(widest, layout.redisplayPicture)) - 1;
        if (end <= last) break;
    }
    return std::max(limit, 1);
}

EntrySetting EntrySettingOf(const Program& p) {
    return {p.learner.circuitNumber, p.learner.variant, PolarityOf(p.learner.channel)};
}

}  // namespace

FieldLayout FieldLayoutOf(const EntrySetting& s, GivenField field) {
    const FieldLook& look = LookOf(s, RowOf(field));
    const std::string label =
        look.labelSign == None ? std::string(look.label) : WithSign(look.label, SignOf(s, look.labelSign), look.labelAfterSign);
    const std::string picture =
        look.signedRedisplay ? WithSign("", Sign(s), look.redisplayPicture) : std::string(look.redisplayPicture);
    return {label, look.labelCell, look.inputCell, look.redisplayCell, picture};
}

FilledText HeaderTextOf(const EntrySetting& s, GivenField field, const DesignRecord& r) {
    const FieldRow& row = RowOf(field);
    const float value = r.*row.member;
    std::string text;
    switch (row.header) {
        case Signed: text = SignedText(value, SignOf(s, row.headerSign), row.headerPicture); break;
        case SignFirst: text = WithSign("", SignOf(s, row.headerSign), FormatPicture(value, row.headerPicture)); break;
        case Plain: text = FormatPicture(value, row.headerPicture); break;
        case Rg: text = RgHeaderText(value).Joined(); break;
    }
    text += row.headerSuffix;
    return {row.headerY, HeaderX(s, row), std::move(text)};
}

float SuggestionOf(const EntrySetting& s, GivenField field, const DesignRecord& r) {
    const FieldRow& row = RowOf(field);
    return row.suggestion ? row.suggestion(s, r) : HalfSupplySuggestion(r);
}

namespace {

// One field: label, input, redisplay, the value with its derived values
// into the record, the header text. False when a plain field got 0 (the
// value 0 is kept in its field, nothing else is changed or drawn).
bool EnterField(Program& p, GivenField field) {
    const EntrySetting s = EntrySettingOf(p);
    const FieldLayout layout = FieldLayoutOf(s, field);
    const bool suggestion = IsSuggestionField(field);
    const std::optional<char> shownSign = ShownSign(s, LookOf(s, RowOf(field)));
    Print(p, layout.labelCell, layout.label);
    float offered = 0;
    if (suggestion) {
        Print(p, kSuggestionPromptCell, kSuggestionPrompt);
        offered = SuggestionOf(s, field, p.learner.record);
        Print(p, layout.redisplayCell, FormatPicture(offered, layout.redisplayPicture));
    }
    // No "?" before a suggestion: it stays visible while the learner types.
    const bool prompt = !suggestion;
    float value = TypedValue(ReadNumber(p.platform, p.grid, layout.inputCell.row, layout.inputCell.column,
                                        {.prompt = prompt, .max_chars = TypedLimit(layout, prompt)}),
                             shownSign);
    if (suggestion) {
        if (value == 0) value = offered;
    } else if (value == 0) {
        p.learner.record.*RowOf(field).member = value;
        return false;
    }
    // Typing may run over the label's unit; the label comes back whole
    // under the value.
    Print(p, layout.labelCell, layout.label);
    Print(p, layout.redisplayCell, FormatPicture(value, layout.redisplayPicture));
    RowOf(field).take(s, value, p.learner.record);
    DrawText(p, HeaderTextOf(s, field, p.learner.record).Row());
    return true;
}

}  // namespace

EntryOutcome RunFieldEntry(Program& p, std::span<const FieldStep> steps) {
    DrawSelectionCriteria(p);
    p.grid.SetColour(p.colours.fgYellow);
    for (const FieldStep& step : steps) {
        if (!EnterField(p, step.field)) return step.field == GivenField::UB ? EntryOutcome::Quit : EntryOutcome::Abandoned;
        if (step.after) step.after(p);
        if (IsSuggestionField(step.field)) DrawLowerHints(p);
    }
    return EntryOutcome::Completed;
}

}  // namespace kanalsim
