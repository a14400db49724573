// The last finished design of a run: set when "j" confirms and the worked
// solution is computed, kept through later entries that end without one,
// and offered to the host as a netlist (or its refusal) for as long as the
// program lives.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "design/netlist.h"
#include "support/shell_fixture.h"
#include "support/typed_design.h"

namespace kanalsim {
namespace {

// The keys from the main menu into a circuit and through its entry.
std::string Into(int circuit, int variant, const char* channel) {
    return std::string("s") + channel + (variant ? "<Right>" : "") + std::to_string(circuit);
}

struct Designed {
    int circuit;
    int variant;
    Design design;
    Typed typed;
    std::string Keys() const { return Into(circuit, variant, typed.polarity) + KeysOf(design, typed); }
    // The record keeps what an earlier design left in fields this one
    // does not set.
    DesignRecord Record(const DesignRecord& before = {}) const {
        return SolveDesign(design, Enter(design, typed, before)).record;
    }
};

Typed With(const char* polarity, float fgu = 20, float URs = 0, float S = 3.5f) {
    Typed t;
    t.polarity = polarity;
    t.fgu = fgu;
    t.URs = URs;
    t.S = S;
    return t;
}

const Designed kWorkedExample{1, 0, Design::Source, With("n")};

// Every value and text of two records, NaN equal to NaN.
void ExpectSameRecord(const DesignRecord& got, const DesignRecord& want, const std::string& what) {
    for (const DesignValueField& f : DesignValueFields()) {
        const float a = got.*f.member, b = want.*f.member;
        if (std::isnan(b)) {
            EXPECT_TRUE(std::isnan(a)) << what << ": " << f.name << " " << a;
        } else {
            EXPECT_EQ(a, b) << what << ": " << f.name;
        }
    }
    for (const DesignTextField& f : DesignTextFields()) EXPECT_EQ(got.*f.member, want.*f.member) << what << ": " << f.name;
}

TEST(FinishedDesign, ConfirmedAndSolvedDesignsAreKeptWithTheirCircuitChannelVariantAndVerdict) {
    const struct {
        const char* what;
        Designed designed;
        bool meaningful;
        bool netlistMade;
    } cases[] = {
        {"worked example of circuit 1", kWorkedExample, true, true},
        {"circuit 5, divider, P-channel", {5, 1, Design::DrainDivider, With("p")}, true, true},
        {"circuit 3, divider", {3, 1, Design::GateDivider, With("n", 20, 6)}, true, true},
        // URs below Ugs puts the gate below ground: the calculator shows a
        // negative R1 and says there is no meaningful solution.
        {"circuit 3, divider, negative R1", {3, 1, Design::GateDivider, With("n", 20, 2)}, false, false},
        {"circuit 9, P-channel", {9, 0, Design::GateEnhancement, With("p", 20, 2, 25)}, true, true},
        {"circuit 8", {8, 0, Design::DrainEnhancement, With("n", 20, 0, 25)}, true, true},
        {"negative fgu: no meaningful solution", {1, 0, Design::Source, With("n", -20)}, false, false},
    };
    for (const auto& c : cases) {
        ShellRun run(c.designed.Keys() + "j");
        run.RunToEnd();
        const Program& p = run.program;
        ASSERT_TRUE(p.learner.finishedDesign.has_value()) << c.what;
        const FinishedDesign& f = *p.learner.finishedDesign;
        EXPECT_EQ(f.circuitNumber, c.designed.circuit) << c.what;
        EXPECT_EQ(f.variant, c.designed.variant) << c.what;
        EXPECT_EQ(f.pChannel, std::string(c.designed.typed.polarity) == "p") << c.what;
        EXPECT_EQ(f.meaningful, c.meaningful) << c.what;
        ExpectSameRecord(f.record, c.designed.Record(), c.what);

        // The host is offered exactly what the netlist makes of it.
        const Netlist netlist = MakeNetlist(f);
        const NetlistOffer offer = run.backend.OfferedNetlist();
        EXPECT_TRUE(offer.designed) << c.what;
        EXPECT_EQ(offer.text, netlist.text) << c.what;
        EXPECT_EQ(offer.refusal, netlist.refusal) << c.what;
        EXPECT_EQ(offer.text.empty(), !c.netlistMade) << c.what;
        EXPECT_EQ(offer.refusal.empty(), c.netlistMade) << c.what;
    }
}

TEST(FinishedDesign, NoneUntilADesignIsConfirmed) {
    const std::string entry = kWorkedExample.Keys();
    const struct {
        const char* what;
        std::string keys;
    } cases[] = {
        {"the main menu", ""},
        {"the circuit screen", "sn1"},
        {"every field typed, not yet confirmed", entry},
        {"\"n\" at the question", entry + "n"},
        {"\"J\" at the question", entry + "J"},
        {"Enter at the question", entry + "<Enter>"},
        {"Enter alone in a later field", "sn120<Enter>3<Enter><Enter>"},
    };
    for (const auto& c : cases) {
        ShellRun run(c.keys);
        run.RunToEnd();
        EXPECT_FALSE(run.program.learner.finishedDesign.has_value()) << c.what;
        const NetlistOffer offer = run.backend.OfferedNetlist();
        EXPECT_FALSE(offer.designed) << c.what;
        EXPECT_EQ(offer.text, "") << c.what;
        EXPECT_EQ(offer.refusal, "") << c.what;
    }
}

// A new calculation that ends without "j" changes the record as it is
// typed, yet the netlist stays that of the design last finished.
TEST(FinishedDesign, ALaterEntryWithoutConfirmationLeavesTheLastFinishedOne) {
    Typed other = With("n");
    other.UB = 30;
    const std::string first = kWorkedExample.Keys() + "j<Enter>";  // Enter in the result menu: the main menu
    const std::string retyped = KeysOf(Design::Source, other);
    const struct {
        const char* what;
        std::string keys;
        float record_UB;  // what the entry left in the record
    } cases[] = {
        {"F10, then \"n\" at the question", first + "<F10>" + retyped + "n", 30},
        {"F10, then Enter alone in a later field", first + "<F10>30<Enter>3<Enter><Enter>", 30},
        {"F10, then Enter alone in the first field", first + "<F10><Enter>", 0},
        {"F10 again in the middle of the entry", first + "<F10>30<Enter>3<Enter><F10>", 30},
        {"another circuit, abandoned", first + "sn230<Enter><Enter>", 30},
        {"the same circuit, all typed, not confirmed", first + "sn1" + retyped, 30},
    };
    const DesignRecord finished = kWorkedExample.Record();
    const std::string netlist = MakeNetlist({1, 0, false, true, finished}).text;
    for (const auto& c : cases) {
        ShellRun run(c.keys);
        run.RunToEnd();
        const Program& p = run.program;
        EXPECT_EQ(p.learner.record.UB, c.record_UB) << c.what;
        ASSERT_TRUE(p.learner.finishedDesign.has_value()) << c.what;
        EXPECT_EQ(p.learner.finishedDesign->circuitNumber, 1) << c.what;
        ExpectSameRecord(p.learner.finishedDesign->record, finished, c.what);
        EXPECT_EQ(run.backend.OfferedNetlist().text, netlist) << c.what;
    }
}

TEST(FinishedDesign, TheNextConfirmedDesignReplacesIt) {
    const Designed second{2, 0, Design::Drain, With("p")};
    const Designed meaningless{1, 0, Design::Source, With("n", -20)};
    const struct {
        const char* what;
        std::string keys;
        const Designed& first;
        const Designed& last;
        bool meaningful;
    } cases[] = {
        {"a second circuit", kWorkedExample.Keys() + "j<Enter>" + second.Keys() + "j", kWorkedExample, second, true},
        {"a meaningless design after a sound one", kWorkedExample.Keys() + "j<Enter>" + meaningless.Keys() + "j",
         kWorkedExample, meaningless, false},
        {"a sound design after a meaningless one", meaningless.Keys() + "j<Enter>" + kWorkedExample.Keys() + "j",
         meaningless, kWorkedExample, true},
    };
    for (const auto& c : cases) {
        ShellRun run(c.keys);
        run.RunToEnd();
        const Program& p = run.program;
        ASSERT_TRUE(p.learner.finishedDesign.has_value()) << c.what;
        EXPECT_EQ(p.learner.finishedDesign->circuitNumber, c.last.circuit) << c.what;
        EXPECT_EQ(p.learner.finishedDesign->pChannel, std::string(c.last.typed.polarity) == "p") << c.what;
        EXPECT_EQ(p.learner.finishedDesign->meaningful, c.meaningful) << c.what;
        ExpectSameRecord(p.learner.finishedDesign->record, c.last.Record(c.first.Record()), c.what);
    }
}

// The host may outlive the program (the window closes after it): once the
// program is gone it offers nothing rather than reading freed memory.
TEST(FinishedDesign, TheOfferEndsWithTheProgram) {
    HeadlessBackend backend;
    {
        Program program(backend, TestFonts());
        program.learner.finishedDesign = FinishedDesign{1, 0, false, true, kWorkedExample.Record()};
        ASSERT_TRUE(backend.OfferedNetlist().designed);
    }
    EXPECT_FALSE(backend.OfferedNetlist().designed);
}

}  // namespace
}  // namespace kanalsim
