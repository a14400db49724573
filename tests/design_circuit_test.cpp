// The circuit table and the rules that map a circuit and variant to its
// design, which every layer's tables rely on.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "design/circuit.h"

namespace kanalsim {
namespace {

TEST(Circuits, AreNumberedOneToNineInTheirRowsOrder) {
    int expected = 1;
    for (const Circuit& c : kCircuits) {
        EXPECT_EQ(c.number, expected);
        EXPECT_EQ(FindCircuit(c.number), &c);
        EXPECT_EQ(&kCircuits[RowOf(c)], &c);
        ++expected;
    }
    for (int number : {0, 10, -1}) {
        EXPECT_EQ(FindCircuit(number), nullptr) << number;
        EXPECT_THROW(CircuitNumbered(number), std::out_of_range) << number;
        EXPECT_THROW(DesignOf(number, 0), std::out_of_range) << number;
    }
}

TEST(Circuits, EachFetHasOneCircuitPerStage) {
    std::set<std::pair<Fet, Stage>> seen;
    for (const Circuit& c : kCircuits) EXPECT_TRUE(seen.insert({c.fet, c.stage}).second) << c.number;
    EXPECT_EQ(seen.size(), 9u);
}

TEST(Circuits, DesignOfFollowsTheVariantRules) {
    const struct {
        int circuit;
        Design basic, divider;
    } cases[] = {
        {1, Design::Source, Design::Source},
        {2, Design::Drain, Design::DrainDivider},
        {3, Design::Gate, Design::GateDivider},
        {4, Design::Source, Design::Source},
        {5, Design::Drain, Design::DrainDivider},
        {6, Design::Gate, Design::GateDivider},
        {7, Design::SourceEnhancement, Design::SourceEnhancement},
        {8, Design::DrainEnhancement, Design::DrainEnhancement},  // always the divider form
        {9, Design::GateEnhancement, Design::GateEnhancement},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesignOf(c.circuit, 0), c.basic) << c.circuit;
        EXPECT_EQ(DesignOf(c.circuit, 1), c.divider) << c.circuit;
        EXPECT_EQ(CircuitNumbered(c.circuit).HasVariants(), c.basic != c.divider) << c.circuit;
        // A design belongs to the stage of every circuit calculated as it.
        EXPECT_EQ(StageOf(c.basic), CircuitNumbered(c.circuit).stage) << c.circuit;
        EXPECT_EQ(StageOf(c.divider), CircuitNumbered(c.circuit).stage) << c.circuit;
    }
}

TEST(Circuits, TitleNamesStageChannelAndFet) {
    EXPECT_EQ(TitleOf(CircuitNumbered(1), false), "Source-Schaltung mit einem N-Kanal-Sperrschicht-FET");
    EXPECT_EQ(TitleOf(CircuitNumbered(5), true), "Drain-Schaltung mit einem P-Kanal-MOS-Verarmungs-FET");
    EXPECT_EQ(TitleOf(CircuitNumbered(9), false), "Gate-Schaltung mit einem N-Kanal-MOS-Anreicherungs-FET");
}

}  // namespace
}  // namespace kanalsim
