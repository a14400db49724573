#include "calculator/field_entry.h"

#include <deque>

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

float DesignRecord::*MemberOf(GivenField field) {
    switch (field) {
        case GivenField::UB: return &R::UB;
        case GivenField::Ugs: return &R::Ugs;
        case GivenField::ID: return &R::ID;
        case GivenField::URs: return &R::URs;
        case GivenField::UD0: return &R::UD0;
        case GivenField::US0: return &R::US0;
        case GivenField::UDS: return &R::UDS;
        case GivenField::S: return &R::S;
        case GivenField::rDS: return &R::rDS;
        case GivenField::fgu: return &R::fgu;
        case GivenField::reing: return &R::reing;
        case GivenField::Rg: return &R::Rg;
    }
    return &R::UB;
}

// Sets the field with everything its entry derives.
void Take(const EntrySetting& s, GivenField field, float value, DesignRecord& r) {
    switch (field) {
        case GivenField::UB: return TakeUB(r, value, Sign(s));
        case GivenField::ID: return TakeID(r, value);
        case GivenField::S: return TakeS(r, value);
        case GivenField::rDS: return TakeRDS(r, value);
        case GivenField::fgu: return TakeFgu(r, value);
        case GivenField::reing: return TakeReing(r, value, !IsPlainSource(s));
        case GivenField::Rg: return TakeRg(r, value);
        case GivenField::UD0: return TakeSourceUD0(r, value, Sign(s));
        case GivenField::US0: return TakeDrainUS0(r, value, Sign(s), IsEnhancement(s));
        case GivenField::UDS:
            return IsGateDivider(s) ? TakeGateDividerUDS(r, value, Sign(s)) : TakeGateUDS(r, value, Sign(s));
        case GivenField::Ugs:
        case GivenField::URs: r.*MemberOf(field) = value; return;
    }
}

// The header x of a field on its line.
int HeaderX(const EntrySetting& s, GivenField field) {
    const bool divider = IsGateDivider(s);
    switch (field) {
        case GivenField::UB: return divider ? 77 : 82;
        case GivenField::Ugs: return divider ? 154 : 178;
        case GivenField::ID: return divider ? 287 : 254;
        case GivenField::URs: return 228;
        case GivenField::UD0:
        case GivenField::US0:
        case GivenField::UDS: return divider ? 384 : 355;
        case GivenField::S: return 80;
        case GivenField::rDS: return 187;
        case GivenField::fgu: return 276;
        case GivenField::reing: return IsPlainSource(s) ? 382 : 378;
        case GivenField::Rg: return divider ? 368 : 363;
    }
    return 0;
}

int HeaderY(GivenField field) {
    switch (field) {
        case GivenField::S:
        case GivenField::rDS:
        case GivenField::fgu:
        case GivenField::reing:
        case GivenField::Rg: return kHeaderLine2Y;
        default: return kHeaderLine1Y;
    }
}

void Print(Program& p, Cell cell, std::string_view utf8) {
    p.grid.Locate(cell.row, cell.column);
    p.grid.Print(utf8);
}

// A grid text as the checks read it: the 8 x 16 set at its cell.
ScreenText GridText(Cell cell, std::string_view utf8) {
    return {16 * (cell.row - 1), 8 * (cell.column - 1), FontId::Adapter8x16, 0, utf8, &ColourScheme::fgYellow};
}

}  // namespace

bool IsSuggestionField(GivenField field) {
    return field == GivenField::UD0 || field == GivenField::US0 || field == GivenField::UDS;
}

EntrySetting EntrySettingOf(const Program& p) { return {p.learner.circuitNumber, p.learner.variant, PolarityOf(p.learner.channel)}; }

FieldLayout FieldLayoutOf(const EntrySetting& s, GivenField field) {
    const char sign = Sign(s);
    const std::string signedPicture = WithSign("", sign, "##.#");
    switch (field) {
        case GivenField::UB: return {WithSign("UB=", sign, "     V"), {14, 70}, {14, 75}, {14, 75}, "##.#"};
        case GivenField::Ugs: return {WithSign("UGS=", GateSign(s), "    V"), {17, 70}, {17, 75}, {17, 75}, "##.#"};
        case GivenField::ID: return {"ID=    mA", {18, 71}, {18, 74}, {18, 74}, "##.#"};
        case GivenField::URs: return {WithSign("URs=", sign, "    V"), {17, 70}, {17, 75}, {17, 75}, "##.#"};
        case GivenField::UD0: return {"UD0=     V", {21, 70}, {21, 75}, {21, 74}, signedPicture};
        case GivenField::US0: return {"US0=     V", {21, 70}, {21, 75}, {21, 74}, signedPicture};
        case GivenField::UDS: return {"UDS=     V", {21, 70}, {21, 75}, {21, 74}, signedPicture};
        case GivenField::S: return {"S=    mA/V", {23, 70}, {23, 72}, {23, 72}, "##.#"};
        case GivenField::rDS: return {"rDS=    kΩ", {26, 70}, {26, 74}, {26, 70}, "rDS=##.#"};
        case GivenField::fgu: return {"fgu=    Hz", {27, 70}, {27, 74}, {27, 74}, "####Hz"};
        case GivenField::reing: return {"reing=    kΩ", {28, 68}, {28, 74}, {28, 68}, "reing=####kΩ"};
        case GivenField::Rg:
            if (IsGateDivider(s)) return {"Rg=     kΩ", {28, 70}, {28, 73}, {28, 70}, "Rg= ####"};
            return {"Rg =    kΩ", {28, 70}, {28, 74}, {28, 70}, "Rg =####"};
    }
    return {};
}

FilledText HeaderTextOf(const EntrySetting& s, GivenField field, const DesignRecord& r) {
    const float value = r.*MemberOf(field);
    std::string text;
    switch (field) {
        case GivenField::UB:
        case GivenField::UD0:
        case GivenField::US0:
        case GivenField::UDS: text = SignedText(value, Sign(s), "##.#"); break;
        case GivenField::Ugs: text = SignedText(value, GateSign(s), "#.#"); break;
        case GivenField::URs: text = SignedText(value, Sign(s), "#.#"); break;
        case GivenField::ID: text = WithSign("", Sign(s), FormatPicture(value, "##.#")); break;
        case GivenField::S:
        case GivenField::rDS: text = FormatPicture(value, "##.#"); break;
        case GivenField::fgu: text = FormatPicture(value, "####"); break;
        case GivenField::reing: text = FormatPicture(value, "####") + "kΩ"; break;
        case GivenField::Rg: text = RgHeaderText(value).Joined(); break;
    }
    return {HeaderY(field), HeaderX(s, field), std::move(text)};
}

float SuggestionOf(const EntrySetting& s, GivenField field, const DesignRecord& r) {
    if (field != GivenField::UDS) return HalfSupplySuggestion(r);
    return IsGateDivider(s) ? GateDividerUDSSuggestion(r) : GateUDSSuggestion(r);
}

bool EnterField(Program& p, GivenField field) {
    const EntrySetting s = EntrySettingOf(p);
    const FieldLayout layout = FieldLayoutOf(s, field);
    const bool suggestion = IsSuggestionField(field);
    Print(p, layout.labelCell, layout.label);
    float value = 0;
    if (suggestion) {
        Print(p, kSuggestionPromptCell, kSuggestionPrompt);
        const float offered = SuggestionOf(s, field, p.learner.record);
        Print(p, layout.redisplayCell, FormatPicture(offered, layout.redisplayPicture));
        // No "?": the suggestion stays visible while the learner types.
        value = ReadNumber(p.platform, p.grid, layout.inputCell.row, layout.inputCell.column, {.prompt = false}).value;
        if (value == 0) value = offered;
    } else {
        value = ReadNumber(p.platform, p.grid, layout.inputCell.row, layout.inputCell.column).value;
        if (value == 0) {
            p.learner.record.*MemberOf(field) = value;
            return false;
        }
    }
    // Typing may run over the label's unit; the label comes back whole
    // under the value.
    Print(p, layout.labelCell, layout.label);
    Print(p, layout.redisplayCell, FormatPicture(value, layout.redisplayPicture));
    Take(s, field, value, p.learner.record);
    DrawText(p, HeaderTextOf(s, field, p.learner.record).Row());
    return true;
}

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

void AddFieldEntryTexts(std::vector<ScreenText>& out) {
    static const std::deque<FieldLayout> layouts = [] {
        std::deque<FieldLayout> all;
        for (const Circuit& circuit : kCircuits)
            for (int variant = 0; variant <= 1; ++variant)
                for (std::string_view polarity : {"n", "p"})
                    for (int f = 0; f <= static_cast<int>(GivenField::Rg); ++f)
                        all.push_back(FieldLayoutOf({circuit.number, variant, polarity}, static_cast<GivenField>(f)));
        return all;
    }();
    for (const FieldLayout& layout : layouts) out.push_back(GridText(layout.labelCell, layout.label));
    out.push_back(GridText(kSuggestionPromptCell, kSuggestionPrompt));
}

}  // namespace kanalsim
