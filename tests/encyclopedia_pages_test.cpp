// The three type description pages: any key leads back to the overview and
// takes the keys typed ahead with it; the cross-sections are filled with
// the region colours in every scheme without a fill running out of its
// region; the output plots colour their upper curves by the FET type.

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>

#include "support/probe.h"
#include "support/shell_fixture.h"

namespace kanalsim {
namespace {

struct Page {
    const char* name;
    ScreenId id;
    const char* keys;  // from the main menu
    Point n, p;        // structure origins
    float symbolY;
};

const Page kPages[] = {
    {"Jfet", ScreenId::JfetPage, "us", {5, 16}, {520, 16}, 205},
    {"Depletion", ScreenId::DepletionPage, "umv", {5, 21}, {520, 21}, 210},
    {"Enhancement", ScreenId::EnhancementPage, "uma", {5, 21}, {520, 21}, 210},
};
const Page& kJfet = kPages[0];
const Page& kDepletion = kPages[1];
const Page& kEnhancement = kPages[2];

// ---------------------------------------------------------------- keys

TEST(TypePages, AnyKeyLeadsBackToTheOverview) {
    for (const Page& page : kPages) {
        for (const char* key : {"x", "<Enter>", "<Esc>", " ", "<Left>", "<Right>", "<F1>", "<F2>", "<F10>"}) {
            // A key after it, or the run would end in the page's look for more.
            ShellRun run(std::string(key) + ".");
            EXPECT_EQ(RunScreen(page.id, run.program), ScreenId::FetTypeOverview) << page.name << " " << key;
        }
    }
}

// A keyboard that has all its keys waiting at once, as when the learner
// types while the page is drawn.
class TypeAheadBackend final : public Platform {
public:
    void TypeAhead(std::initializer_list<Key> keys) {
        for (const Key& k : keys) PushKey(k);
    }
    std::size_t Waiting() const { return QueuedKeys(); }

protected:
    void PumpEvents(bool) override {}
    double Clock() const override { return now_; }
    void SleepUpTo(double seconds) override {
        now_ += seconds;
        if (now_ > 60) throw std::runtime_error("no key was taken");
    }
    void PlayTone(int, int) override {}
    void PlayBeep() override {}

private:
    double now_ = 0;
};

TEST(TypePages, KeysTypedWhileThePageWasDrawnAreDiscarded) {
    for (const Page& page : kPages) {
        TypeAheadBackend keyboard;
        Program program{keyboard, TestFonts()};
        ASSERT_TRUE(StartUp(program));
        keyboard.TypeAhead({"s", "m", key::Char(key::kEnter), key::Extended(key::kLeft), "a"});
        EXPECT_EQ(RunScreen(page.id, program), ScreenId::FetTypeOverview) << page.name;
        EXPECT_EQ(keyboard.Waiting(), 0u) << page.name << ": keys left for the overview";
    }
}

TEST(TypePages, GiveTheOriginBackAndChooseNoChannel) {
    for (const Page& page : kPages) {
        ShellRun run("x.");
        RunScreen(page.id, run.program);
        EXPECT_EQ(run.program.screen.origin().x, 0) << page.name;
        EXPECT_EQ(run.program.screen.origin().y, 0) << page.name;
        EXPECT_EQ(run.program.learner.channel, Channel::N) << page.name << ": its P-channel symbols choose no channel";
    }
}

// ---------------------------------------------------------------- fills

// From the main menu through the colour menu to the page, which the run
// leaves waiting for its key.
std::string SchemeScript(const char* scheme, const Page& page) {
    return std::string("f") + scheme + page.keys;
}

constexpr int kNRegion = 9, kPRegion = 12, kNPlusRegion = 1, kPPlusRegion = 4;  // in every scheme

struct RegionProbe {
    const char* region;
    int dx, dy;  // from the structure origin, clear of the region's letters
    int nColour, pColour;
};

const RegionProbe kJfetRegions[] = {
    {"left gate", 45, 100, kPRegion, kNRegion},
    {"right gate", 85, 100, kPRegion, kNRegion},
    {"channel", 65, 100, kNRegion, kPRegion},
    {"channel above the gates", 45, 44, kNRegion, kPRegion},
};
const RegionProbe kDepletionRegions[] = {
    {"drain well", 50, 56, kNPlusRegion, kPPlusRegion},
    {"source well", 50, 116, kNPlusRegion, kPPlusRegion},
    {"channel strip", 47, 90, kNRegion, kPRegion},
    {"substrate", 80, 110, kPRegion, kNRegion},
};
const RegionProbe kEnhancementRegions[] = {
    {"drain well", 50, 56, kNPlusRegion, kPPlusRegion},
    {"source well", 50, 116, kNPlusRegion, kPPlusRegion},
    {"substrate", 85, 55, kPRegion, kNRegion},
    {"channel zone", 55, 80, kPRegion, kNRegion},
    {"carrier dot", 45, 65, kNRegion, kPRegion},
};

struct FillCase {
    const Page* page;
    std::span<const RegionProbe> probes;
};
const FillCase kFillCases[] = {
    {&kJfet, kJfetRegions}, {&kDepletion, kDepletionRegions}, {&kEnhancement, kEnhancementRegions}};

class StructureFills : public ::testing::TestWithParam<const char*> {};

TEST_P(StructureFills, RegionsShowTheirColoursInEveryScheme) {
    for (const FillCase& c : kFillCases) {
        ShellRun run(SchemeScript(GetParam(), *c.page));
        run.RunToEnd();
        for (const RegionProbe& probe : c.probes) {
            const Point n = c.page->n, p = c.page->p;
            EXPECT_EQ(run.pixels().At(n.x + probe.dx, n.y + probe.dy), probe.nColour)
                << c.page->name << " N " << probe.region;
            EXPECT_EQ(run.pixels().At(p.x + probe.dx, p.y + probe.dy), probe.pColour)
                << c.page->name << " P " << probe.region;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, StructureFills, ::testing::Values("<Enter>", "c", "f", "w", "s"),
                         [](const auto& param_info) {
                             return param_info.index == 0 ? std::string("Enter") : std::string(param_info.param);
                         });

// Inside the crystal's outline, which runs from (40, 40) to (90, 120).
PixelArea CrystalInside(Point origin) { return Corners(origin.x + 41, origin.y + 41, origin.x + 89, origin.y + 119); }

// In these schemes no ink has a region colour, so every pixel of one is a
// fill (or a carrier dot) and must lie inside a crystal.
TEST(StructureFills, NoFillRunsOutOfItsCrystal) {
    for (const char* scheme : {"w", "s"}) {
        for (const Page& page : kPages) {
            ShellRun run(SchemeScript(scheme, page));
            run.RunToEnd();
            for (const int colour : {kNRegion, kPRegion, kNPlusRegion, kPPlusRegion}) {
                const int inside = CountColour(run.pixels(), colour, CrystalInside(page.n)) +
                                   CountColour(run.pixels(), colour, CrystalInside(page.p));
                EXPECT_EQ(CountColour(run.pixels(), colour), inside)
                    << page.name << " scheme " << scheme << " colour " << colour;
            }
            const bool mos = page.id != ScreenId::JfetPage;
            EXPECT_EQ(CountColour(run.pixels(), kNPlusRegion) > 0, mos) << page.name;
        }
    }
}

// One row across the crystal, from the gate plate to the right edge: the
// region boundaries where the drawing strings put them, for both columns
// (the P column is the same shape in swapped colours).
std::string Repeat(char colour, int length) { return std::string(static_cast<std::size_t>(length), colour); }

TEST(StructureFills, JfetGatesAndChannelSplitTheCrystalRow) {
    ShellRun run(kJfet.keys);
    run.RunToEnd();
    // Row 80: edge at 40, left gate 41..54, line 55, channel 56..74, line 75, right gate 76..89, edge 90.
    const auto expected = [](char gate, char channel) {
        return "8" + Repeat(gate, 14) + "8" + Repeat(channel, 19) + "8" + Repeat(gate, 14) + "8\n";
    };
    for (const auto& [origin, gate, channel] : {std::tuple{kJfet.n, 'c', '9'}, std::tuple{kJfet.p, '9', 'c'}})
        EXPECT_EQ(Sketch(run.pixels(), Corners(origin.x + 40, origin.y + 80, origin.x + 90, origin.y + 80)),
                  expected(gate, channel));
}

TEST(StructureFills, DepletionChannelStripIsFifteenPixelsFromTheEdge) {
    ShellRun run(kDepletion.keys);
    run.RunToEnd();
    // Row 70: gate plate at 37, oxide 38..39 (fgLightGreen 2), edge 40,
    // channel 41..54, line 55, substrate 56..89, edge 90.
    const auto expected = [](char channel, char substrate) {
        return "8228" + Repeat(channel, 14) + "8" + Repeat(substrate, 34) + "8\n";
    };
    for (const auto& [origin, channel, substrate] :
         {std::tuple{kDepletion.n, '9', 'c'}, std::tuple{kDepletion.p, 'c', '9'}})
        EXPECT_EQ(Sketch(run.pixels(), Corners(origin.x + 37, origin.y + 70, origin.x + 90, origin.y + 70)),
                  expected(channel, substrate));
}

// ---------------------------------------------------------------- output plots

// The five curves' horizontal runs, from the lowest ID to the highest.
constexpr int kOutputLevelsN[] = {98, 78, 58, 38, 18};
constexpr int kOutputLevelsP[] = {53, 73, 93, 113, 133};

TEST(TypePages, UpperOutputCurvesAreRedButForTheEnhancementType) {
    const struct {
        const Page* page;
        bool redUpper;
    } cases[] = {{&kJfet, true}, {&kDepletion, true}, {&kEnhancement, false}};
    for (const auto& c : cases) {
        ShellRun run(c.page->keys);
        run.RunToEnd();
        const ColourScheme& colours = run.program.colours;
        const auto check = [&](const int (&levels)[5], int x, int originX, const char* channel) {
            for (int i = 0; i < 5; ++i) {
                const int y = 320 + levels[i];
                const int expected = (i >= 3 && c.redUpper) ? colours.fgRed : colours.fgWhite;
                EXPECT_EQ(run.pixels().At(originX + x, y), expected)
                    << c.page->name << " " << channel << " curve " << i;
                EXPECT_EQ(run.pixels().At(originX + x, y - 1), colours.bgLightGrey & 15) << c.page->name << " " << i;
                EXPECT_EQ(run.pixels().At(originX + x, y + 1), colours.bgLightGrey & 15) << c.page->name << " " << i;
            }
        };
        check(kOutputLevelsN, 250, 6, "N");
        check(kOutputLevelsP, 200, 320, "P");
    }
}

}  // namespace
}  // namespace kanalsim
