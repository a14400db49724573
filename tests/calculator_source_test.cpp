// The source circuits 1 and 4: the worked solution as filled in, the worked
// example through the program with its record and screenshot, designs
// without a meaningful result, and the reviewed pictures.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "design/entry.h"
#include "design/picture_format.h"
#include "calculator/source_design.h"
#include "calculator/value_entry.h"
#include "platform/image/png.h"
#include "support/circuit_run.h"
#include "support/golden.h"
#include "support/probe.h"
#include "support/run_kanalsim.h"
#include "support/temp_dir.h"
#include "support/text_probe.h"
#include "views/result_menu.h"

namespace kanalsim {
namespace {

using enum FontId;

// The given values in the order of entry, which the initialisers below rely on. Voltages are in V,
// ID in mA, S in mA/V, rDS and reing in kΩ and fgu in Hz.
struct SourceDesign {
    float UB, Ugs, ID, UD0, S, rDS, fgu, reing;
};

// Gives round results: Ra = (20 - 10) V / 2 mA = 5 kΩ, Rs = 3 V / 2 mA = 1.5 kΩ, Ra parallel to
// rDS 4 kΩ and vu = 3.5 mA/V ∙ 4 kΩ = 14. UD0 is half of UB, so Keys takes the suggestion.
constexpr SourceDesign kExample{20, 3, 2, 10, 3.5f, 20, 20, 100};

// Builds the record directly, without a screen, through the Take functions in the order of entry.
// The sign is '+' throughout; the screen test compares the p-channel with these same numbers.
DesignRecord Entered(const SourceDesign& d) {
    DesignRecord r;
    TakeUB(r, d.UB, '+');
    r.Ugs = d.Ugs;
    TakeID(r, d.ID);
    TakeSourceUD0(r, d.UD0, '+');
    TakeS(r, d.S);
    TakeRDS(r, d.rDS);
    TakeFgu(r, d.fgu);
    TakeReing(r, d.reing, false);
    return r;
}

// As a learner types it: "20", "3.5".
std::string Typed(float value) {
    // The picture leaves four places before the point and three after it, enough for the values
    // typed in these tests. A design with more digits would reach the screen rounded or malformed.
    std::string text = FormatPicture(value, "####.###");
    text.erase(0, text.find_first_not_of(' '));
    // Decimals are always present at this stage, so the stripping stops at the point at the
    // latest: "100.000" becomes "100." and keeps the zeros of the whole number. The point left at
    // the end goes in the next step.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The keys of a design, UD0 typed (or the suggestion taken when it is UB/2).
std::string Keys(const SourceDesign& d) {
    // An empty field means Enter alone, which accepts the suggested UB/2. The worked example thus
    // covers the suggestion, while a design with UD0 at 30 V covers the typed value.
    const std::string ud0 = d.UD0 == d.UB / 2 ? "" : Typed(d.UD0);
    return Fields({Typed(d.UB), Typed(d.Ugs), Typed(d.ID), ud0, Typed(d.S), Typed(d.rDS), Typed(d.fgu),
                   Typed(d.reing)});
}

// A missing text yields a description instead of an empty string, so the failed comparison names
// the place that was expected to be filled.
std::string TextAt(const std::vector<FilledText>& texts, int y, int x) {
    for (const FilledText& t : texts)
        if (t.y == y && t.x == x) return t.text;
    return "(none at y " + std::to_string(y) + ", x " + std::to_string(x) + ")";
}

TEST(SourceSolution, WorkedExampleFillsEveryBlank) {
    const std::vector<FilledText> texts = SourceSolutionTexts(SolveSourceCircuit(Entered(kExample)));
    const std::vector<std::pair<std::pair<int, int>, std::string>> expected = {
        {{241, 157}, "20.0V - 10.0V"},  {{249, 250}, " 5.0kΩ"},
        {{257, 175}, " 2.0mA"},         {{267, 125}, " 3.0V"},
        {{275, 177}, " 1.5kΩ"},         {{283, 122}, " 2.0mA"},
        {{293, 222}, "10"},             {{301, 296}, "53.1µF"},
        {{309, 177}, "2∙π∙  20Hz∙ 1.5kΩ"}, {{322, 372}, " 100kΩ"},
        {{335, 222}, "1"},              {{343, 296}, " 80nF"},
        {{351, 175}, "2∙π∙  20Hz∙ 100kΩ"}, {{367, 170}, " 5.0kΩ║20.0kΩ"},
        {{367, 263}, " 4.0kΩ"},         {{391, 240}, " 3.5mA/V∙ 4.0kΩ"},
        {{391, 350}, "14.0"},
    };
    // Together with the comparison of each place this also rules out extra texts: the places
    // listed are all different, so equal counts leave no room for one more.
    ASSERT_EQ(texts.size(), expected.size());
    for (const auto& [place, text] : expected) EXPECT_EQ(TextAt(texts, place.first, place.second), text);
}

// Each row sits at or near a change of unit or of decimals. Ra goes from (12 - 10) V / 2 mA = 1000
// Ω to 1.998 V / 2 mA = 999 Ω. Cs follows 10 / (2∙π∙fgu∙Rs): 106.1 Hz with 100 Ω gives 150 µF, and
// 2258 Hz with 1.5 kΩ gives 470 nF. Ck follows 1 / (2∙π∙fgu∙reing): 20 Hz with 1592 kΩ gives 5 nF.
TEST(SourceSolution, UnitsChangeAtTheirBounds) {
    const struct {
        SourceDesign design;
        int y, x;
        const char* text;
    } cases[] = {
        {{12, 3, 2, 10, 3.5f, 20, 20, 100}, 249, 250, " 1.0kΩ"},   // Ra 1000 Ω
        {{11.998f, 3, 2, 10, 3.5f, 20, 20, 100}, 249, 250, "999Ω"},  // Ra 999 Ω
        {{20, 3, 2, 10, 3.5f, 20, 20, 100}, 301, 296, "53.1µF"},
        {{20, 0.5f, 5, 10, 3.5f, 20, 106.1f, 100}, 301, 296, "150µF"},  // Rs 100 Ω
        {{20, 3, 2, 10, 3.5f, 20, 212.2f, 100}, 301, 296, " 5.0µF"},
        {{20, 3, 2, 10, 3.5f, 20, 2258, 100}, 301, 296, "470nF"},
        {{20, 3, 2, 10, 3.5f, 20, 20, 1592}, 343, 296, "5.0nF"},  // Ck below 10 nF
        {{20, 3, 2, 10, 3.5f, 20, 159.2f, 100}, 343, 296, " 10nF"},
        {{20, 3, 2, 10, 3.5f, 20, 1.592f, 100}, 343, 296, " 1.0µF"},
    };
    for (const auto& c : cases) {
        const std::vector<FilledText> texts = SourceSolutionTexts(SolveSourceCircuit(Entered(c.design)));
        EXPECT_EQ(TextAt(texts, c.y, c.x), c.text) << "UB " << c.design.UB << ", fgu " << c.design.fgu;
    }
}

// ---------------------------------------------------------------- on screen

// The solution on the screen: every filled text in yellow where its row says.
void ExpectShows(const Framebuffer& px, int yellow, const std::vector<FilledText>& texts) {
    for (const FilledText& t : texts) EXPECT_TRUE(ShowsText(px, t.Row(), yellow));
}

TEST(SourceScreen, BothChannelsAndBothCircuitsShowTheSameNumbers) {
    const std::vector<FilledText> expected = SourceSolutionTexts(SolveSourceCircuit(Entered(kExample)));
    for (int circuit : {1, 4}) {
        for (const char* channel : {"n", "p"}) {
            CircuitRun run(circuit, channel, Keys(kExample) + "j");
            EXPECT_EQ(run.Run(), std::nullopt);  // the result menu waits for a key
            ExpectShows(run.px(), run.colours().fgYellow, expected);
            const DesignRecord& r = run.record();
            EXPECT_EQ(r.Ra, 5000) << circuit << channel;
            EXPECT_EQ(r.rausg, 4000);
            EXPECT_FLOAT_EQ(r.vu, 14);
            EXPECT_EQ(r.UG0, 0);
            EXPECT_EQ(r.Rg_Ohm, 100000);
            EXPECT_FALSE(ShowsText(run.px(), NoSolutionMessage(), run.colours().*NoSolutionMessage().ink))
                << "no message for a sound design";
        }
    }
}

TEST(SourceScreen, ConfirmedSolutionGoesOnToTheResultMenu) {
    CircuitRun run(1, "n", Keys(kExample) + "j<Enter>");
    EXPECT_EQ(run.Run(), ScreenId::MainMenu);  // Enter in the result menu
    EXPECT_EQ(run.run.backend.ToneLog(), "beep\n");
}

// The message of a meaningless design is read in the bar until the first
// key; that key then is the result menu's, whose legend stands in a
// cleared bar.
TEST(SourceScreen, TheMessageOfAMeaninglessDesignStaysUntilTheResultMenusKey) {
    const SourceDesign negative_fgu{20, 3, 2, 10, 3.5f, 20, -20, 100};
    const struct {
        const char* keys;
        std::optional<ScreenId> next;  // nothing: still waiting for a key
        bool message, resultLegend, afterViewsLegend, views;
    } cases[] = {
        {"j", std::nullopt, true, false, false, false},
        {"j<Enter>", ScreenId::MainMenu, false, true, false, false},
        {"jo", std::nullopt, false, false, true, true},
        {"jx", std::nullopt, false, false, true, false},
    };
    for (const auto& c : cases) {
        CircuitRun run(1, "n", Keys(negative_fgu) + c.keys);
        EXPECT_EQ(run.Run(), c.next) << c.keys;
        const ColourScheme& colours = run.colours();
        const ScreenText& message = NoSolutionMessage();
        EXPECT_EQ(static_cast<bool>(ShowsText(run.px(), message, colours.*message.ink)), c.message) << c.keys;
        EXPECT_EQ(static_cast<bool>(ShowsText(run.px(), ResultMenuLegend()[2], colours.legendInk)), c.resultLegend)
            << c.keys;
        EXPECT_EQ(static_cast<bool>(ShowsText(run.px(), AfterViewsLegend()[2], colours.legendInk)),
                  c.afterViewsLegend)
            << c.keys;
        EXPECT_EQ(CountColour(run.px(), colours.fgLightGreen, Corners(459, 187, 607, 285)) > 0, c.views) << c.keys;
        EXPECT_EQ(run.run.backend.ToneLog().rfind("beep\n", 0), 0u) << c.keys << ": the result menu opened";
    }
    // F10 acts while the message is read.
    CircuitRun f10(1, "n", Keys(negative_fgu) + "j<F10>");
    std::optional<ScreenId> transfer;
    try {
        f10.Run();
    } catch (const ScreenTransfer& t) {
        transfer = t.next();
    }
    EXPECT_EQ(transfer, ScreenId::CircuitScreen);
}

// Designs whose formulas meet a zero denominator or give a capacitance or
// transconductance at or below zero: dashes in those places and the
// message, never "nan" or "inf"; negative resistances as they come out,
// with the message too, as for a drain potential outside 0 … UB.
TEST(SourceScreen, MeaninglessResultsShowPlaceholdersAndTheMessage) {
    const struct {
        const char* what;
        SourceDesign design;
        std::vector<std::string_view> undefined;
        int y, x;  // one place that shows dashes, or the negative value
        const char* text;
        const char* channel = "n";
        bool plainlyWrong = false;  // defined, but a resistance or the operating point makes no sense
    } cases[] = {
        {"negative fgu", {20, 3, 2, 10, 3.5f, 20, -20, 100}, {"Cs", "Ck"}, 301, 296, "-.--nF"},
        {"negative S", {20, 3, 2, 10, -3.5f, 20, 20, 100}, {"vu"}, 391, 350, "--.-"},
        {"Ra = -rDS", {20, 3, 2, 30, 3.5f, 5, 20, 100}, {"rausg", "vu"}, 367, 263, "---Ω"},
        // Under "UGS=+" (P channel): "-3" under "UGS=-" would be 3.
        {"negative Ugs", {20, -3, 2, 10, 3.5f, 20, 20, 100}, {"Cs"}, 275, 177, "-1.5kΩ", "p"},
        {"UD0 above UB", {20, 3, 2, 30, 3.5f, 20, 20, 100}, {}, 249, 250, "-5.0kΩ", "n", true},
        {"UD0 below zero", {20, 3, 2, -5, 3.5f, 20, 20, 100}, {}, 249, 250, "12.5kΩ", "n", true},
    };
    for (const auto& c : cases) {
        CircuitRun run(1, c.channel, Keys(c.design) + "j");
        EXPECT_EQ(run.Run(), std::nullopt) << c.what;
        const Solution solution = SolveSourceCircuit(Entered(c.design));
        std::vector<std::string_view> undefined = solution.undefined;
        std::sort(undefined.begin(), undefined.end());
        std::vector<std::string_view> expected = c.undefined;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(undefined, expected) << c.what;
        const std::vector<FilledText> texts = SourceSolutionTexts(solution);
        EXPECT_EQ(TextAt(texts, c.y, c.x), c.text) << c.what;
        for (const FilledText& t : texts) {
            for (const char* garbage : {"nan", "NAN", "inf", "INF"})
                EXPECT_EQ(t.text.find(garbage), std::string::npos) << c.what << ": " << t.text;
        }
        ExpectShows(run.px(), run.colours().fgYellow, texts);
        for (const std::string_view name : c.undefined) {
            const auto field = std::find_if(DesignValueFields().begin(), DesignValueFields().end(),
                                            [&](const DesignValueField& f) { return f.name == name; });
            EXPECT_TRUE(std::isnan(run.record().*field->member)) << c.what << ": " << name;
        }
        const ScreenText& message = NoSolutionMessage();
        const int red = run.run.program.colours.*message.ink;
        if (c.undefined.empty() && !c.plainlyWrong) {
            EXPECT_FALSE(ShowsText(run.px(), message, red)) << c.what;
        } else {
            EXPECT_TRUE(ShowsText(run.px(), message, red)) << c.what;
        }
    }
}

TEST(SourceScreen, FinishedSolutionsLookAsReviewed) {
    const struct {
        int circuit;
        const char* channel;
    } cases[] = {{1, "n"}, {4, "n"}, {1, "p"}};
    for (const auto& c : cases) {
        CircuitRun run(c.circuit, c.channel, Keys(kExample) + "j");
        run.Run();
        // The pictures are stored under names such as "calculator_source_1_n", so circuit and
        // channel must stay part of the name.
        EXPECT_TRUE(MatchesGolden(run.run.backend.display(),
                                  "calculator_source_" + std::to_string(c.circuit) + "_" + c.channel));
    }
}

// ---------------------------------------------------------------- the binary

// The yellow pixels of a screenshot, as palette index `index`.
Framebuffer YellowOf(const RgbImage& image, int index) {
    // Pixels of any other colour become 0, so text in the wrong colour is not found later. The
    // index must not be 0 itself, or text and background would be alike. Palette entries with
    // equal colours cannot be told apart in a screenshot.
    auto plane = std::make_unique<Framebuffer>();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) plane->Set(x, y, image.At(x, y) == VgaColour(index) ? index : 0);
    return *plane;
}

TEST(SourceProgram, RecordAndScreenshotOfTheWorkedExampleShowTheSameNumbers) {
    TempDir dir;
    // The stream is a temporary and closes at the end of this statement, so the keys are
    // completely written before the program starts.
    std::ofstream(dir.File("keys.txt")) << "sn1" << Keys(kExample) << "j";
    const RunResult r = RunKanalsim("--headless --keys-file " + dir.File("keys.txt") + " --record " +
                                    dir.File("record.json") + " --screenshot " + dir.File("shot.png"));
    // Asserted, because without a successful run the files read below need not exist.
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::ifstream in(dir.File("record.json"));
    const nlohmann::json record = nlohmann::json::parse(in);

    // The record: the given values and the results of the worked example.
    for (const auto& [name, value] : std::vector<std::pair<const char*, double>>{
             {"UB", 20}, {"Ugs", 3}, {"ID", 2}, {"UD0", 10}, {"S", 3.5}, {"rDS", 20}, {"fgu", 20}, {"reing", 100},
             {"ID_A", 0.002}, {"S_AV", 0.0035}, {"rDS_Ohm", 20000}, {"UG0", 0}, {"URa", 10}, {"Ra", 5000},
             {"Rg_Ohm", 100000}, {"reing_Ohm", 100000}, {"rausg", 4000}, {"vu", 14}})
        EXPECT_NEAR(record.at(name).get<double>(), value, 1e-6 * std::max(1.0, value)) << name;
    // Rs and the capacitances need tolerances of their own. The loop above allows at least 1e-6,
    // which is more than the whole of Ck with its 79.58e-9 and would let a wrong value pass.
    EXPECT_NEAR(record.at("Rs").get<double>(), 1500, 0.001);
    EXPECT_NEAR(record.at("Cs").get<double>(), 53.05e-6, 0.01e-6);
    EXPECT_NEAR(record.at("Ck").get<double>(), 79.58e-9, 0.01e-9);
    EXPECT_EQ(record.at("UBText"), "+20.0");
    EXPECT_EQ(record.at("UD0Text"), "+10.0");

    // The screenshot shows the numbers of the record, as the worked
    // example has them.
    auto value = [&](const char* name) { return record.at(name).get<float>(); };
    // Closes the chain between the two outputs: the record's number is formatted, compared with
    // the worked example, and then searched for in the screenshot at its place.
    const struct {
        int y, x;
        std::string shown;
        const char* example;
    } places[] = {
        {194, 82, record.at("UBText").get<std::string>(), "+20.0"},
        {194, 355, record.at("UD0Text").get<std::string>(), "+10.0"},
        {249, 250, FormatValue(value("Ra"), scheme::kOhmKilo).Joined(), " 5.0kΩ"},
        {275, 177, FormatValue(value("Rs"), scheme::kOhmKiloRs).Joined(), " 1.5kΩ"},
        {301, 296, FormatValue(value("Cs"), scheme::kCapacitorLarge).Joined(), "53.1µF"},
        {343, 296, FormatValue(value("Ck"), scheme::kCapacitorCoarse).Joined(), " 80nF"},
        {367, 263, FormatValue(value("rausg"), scheme::kOhmKilo).Joined(), " 4.0kΩ"},
        {391, 350, FormatPicture(value("vu"), "##.#"), "14.0"},
    };
    const int yellow = 6;  // fgYellow of the starting scheme
    const Framebuffer shot = YellowOf(ReadPng(dir.File("shot.png")), yellow);
    for (const auto& place : places) {
        EXPECT_EQ(place.shown, place.example);
        EXPECT_TRUE(ShowsText(shot, {place.y, place.x, Label, 1, place.shown}, yellow));
    }
}

TEST(SourceProgram, RecordWritesResultsWithoutMeaningAsNull) {
    TempDir dir;
    // Only fgu is out of range, and just the two capacitances depend on it. Ra must therefore
    // still come out as 5000, and fgu itself is recorded as typed.
    const SourceDesign bad{20, 3, 2, 10, 3.5f, 20, -20, 100};
    // The quotes keep the shell from splitting or altering the key string, which here goes on the
    // command line instead of into a file.
    const RunResult r = RunKanalsim("--headless --keys 'sn4" + Keys(bad) + "j' --record " + dir.File("record.json"));
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::ifstream in(dir.File("record.json"));
    const nlohmann::json record = nlohmann::json::parse(in);
    // JSON has no number for NaN, so a result without meaning must appear as null. The key itself
    // has to be there: at throws if it is missing.
    EXPECT_TRUE(record.at("Cs").is_null());
    EXPECT_TRUE(record.at("Ck").is_null());
    EXPECT_EQ(record.at("fgu"), -20);
    EXPECT_EQ(record.at("Ra"), 5000);
}

}  // namespace
}  // namespace kanalsim
