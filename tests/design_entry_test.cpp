// The design record's field tables and what the entry stages derive from a
// typed value: SI forms, kept texts, suggestions, potentials and signs.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "design/design_record.h"
#include "design/entry.h"

namespace kanalsim {
namespace {

// A field added to the record but not to its tables would be missing from
// everything that walks them (the record file among them).
TEST(DesignRecordFields, TablesCoverEveryMemberOnce) {
    // A field added without a row makes the left side larger, a row listed twice makes the right
    // side larger. Padding counts too: with strings aligned to 8 bytes, an odd number of floats
    // would leave 4 bytes over, and the check would fail although no row is missing.
    EXPECT_EQ(sizeof(DesignRecord),
              DesignValueFields().size() * sizeof(float) + DesignTextFields().size() * sizeof(std::string));

    // One set serves both tables, so a text field may not share its name with a value field
    // either.
    std::set<std::string_view> names;
    DesignRecord record;
    float written = 1;
    for (const DesignValueField& field : DesignValueFields()) {
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        EXPECT_EQ(FieldName(field.member), field.name);
        // The whole table is written before anything is read back. If two rows shared a member,
        // the later number would overwrite the earlier one, and the earlier row would then read,
        // say, 5 where 3 is expected.
        record.*field.member = written++;
    }
    // Each row reaches its own member: values written through the table come
    // back through it one to one.
    written = 1;
    for (const DesignValueField& field : DesignValueFields()) {
        EXPECT_EQ(record.*field.member, written++) << field.name;
    }
    for (const DesignTextField& field : DesignTextFields()) {
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        record.*field.member = std::string(field.name);
    }
    for (const DesignTextField& field : DesignTextFields()) EXPECT_EQ(record.*field.member, field.name);
}

TEST(DesignRecordFields, NamesAreTheScreenSymbols) {
    // The test looks for these names, not for exactly these: a further field in the table passes,
    // a renamed or dropped one fails.
    for (const char* name : {"UB", "Ugs", "ID", "ID_A", "UD0", "US0", "UG0", "UDS", "URs", "S", "S_AV", "rDS",
                             "rDS_Ohm", "fgu", "reing", "reing_Ohm", "Rg", "Rg_Ohm", "URa", "Ra", "Rs", "Cs", "Ck",
                             "Cg", "R1", "UR1", "RatioR1Rg", "RgParR1", "rausg", "vu"}) {
        bool found = false;
        for (const DesignValueField& field : DesignValueFields()) found = found || field.name == name;
        EXPECT_TRUE(found) << name;
    }
    // A null member pointer belongs to no row and must give an empty name.
    EXPECT_EQ(FieldName(nullptr), "");
}

TEST(EntrySigns, FollowChannelAndFetType) {
    EXPECT_EQ(ChannelSign("n"), '+');
    EXPECT_EQ(ChannelSign("p"), '-');
    // Junction FET and depletion type: Ugs against the drain voltage.
    for (Fet fet : {Fet::Junction, Fet::Depletion}) {
        EXPECT_EQ(GateSourceSign("n", fet), '-');
        EXPECT_EQ(GateSourceSign("p", fet), '+');
    }
    // Enhancement type: Ugs with it.
    EXPECT_EQ(GateSourceSign("n", Fet::Enhancement), '+');
    EXPECT_EQ(GateSourceSign("p", Fet::Enhancement), '-');
    EXPECT_EQ(SignedText(5, '+', "##.#"), " +5.0");
    EXPECT_EQ(SignedText(5, '-', "##.#"), "- 5.0");
    EXPECT_EQ(SignedText(3, '-', "#.#"), "-3.0");
}

TEST(EntrySuggestions, OperatingPointFromSupply) {
    DesignRecord record;
    record.UB = 20;
    record.Ugs = 2;
    record.URs = 6;
    EXPECT_EQ(HalfSupplySuggestion(record), 10.0f);
    // Half of what the supply leaves over: (20 - 2) / 2 = 9 with Ugs taken off here, (20 - 6) / 2
    // = 7 with URs taken off below.
    EXPECT_EQ(GateUDSSuggestion(record), 9.0f);
    EXPECT_EQ(GateDividerUDSSuggestion(record), 7.0f);
    EXPECT_EQ(SignedText(HalfSupplySuggestion(record), ChannelSign("n"), "##.#"), "+10.0");
    EXPECT_EQ(SignedText(HalfSupplySuggestion(record), ChannelSign("p"), "##.#"), "-10.0");
}

TEST(EntryRgHeader, KiloBelowThousandMegaFromThere) {
    struct Row {
        float Rg;
        const char* number;
        const char* unit;
    };
    // 999 and 1000 pin the border: 1000 already belongs to the MΩ side, where the number is the
    // value divided by 1000 with two decimals.
    for (const Row& row : {Row{999, "999", "kΩ"}, Row{1000, "1.00", "MΩ"}, Row{2200, "2.20", "MΩ"},
                           Row{1500, "1.50", "MΩ"}, Row{100, "100", "kΩ"}}) {
        DesignRecord record;
        TakeRg(record, row.Rg);
        EXPECT_EQ(record.RgText, row.number) << row.Rg;
        EXPECT_EQ(record.RgUnit, row.unit) << row.Rg;
        // Rg is counted in kΩ whatever unit the header shows, so 1500 becomes 1500000 Ω although
        // its text reads 1.50 MΩ.
        EXPECT_EQ(record.Rg_Ohm, 1000.0f * row.Rg);
        EXPECT_EQ(RgHeaderText(row.Rg), (ValueText{row.number, row.unit}));
    }
}

TEST(EntryFields, KeepMagnitudesAndTexts) {
    DesignRecord record;
    // The channel sign goes into the text alone; UB stays +20 for a p channel, so calculations
    // work on magnitudes.
    TakeUB(record, 20, ChannelSign("p"));
    TakeID(record, 2);
    TakeS(record, 3.5f);
    TakeRDS(record, 20);
    TakeFgu(record, 20);
    EXPECT_EQ(record.UB, 20.0f);
    EXPECT_EQ(record.UBText, "-20.0");
    EXPECT_EQ(record.ID, 2.0f);
    EXPECT_EQ(record.IDText, " 2.0");
    // The equality is exact, so the expected value is the same float product; the literal 0.002f
    // need not round to the same bits.
    EXPECT_EQ(record.ID_A, 0.001f * 2.0f);
    EXPECT_EQ(record.SText, " 3.5");
    EXPECT_EQ(record.S_AV, 0.001f * 3.5f);
    EXPECT_EQ(record.rDSText, "20.0");
    EXPECT_EQ(record.rDS_Ohm, 20000.0f);
    EXPECT_EQ(record.fguText, "  20");
}

TEST(EntryFields, ReingFormsOhmsOnlyWhereTheEntryDoes) {
    DesignRecord source;
    // 123 is a marker: it survives the entry when the flag is false and would be replaced by
    // 100000 if the entry formed the ohms.
    source.reing_Ohm = 123;
    TakeReing(source, 100, false);
    EXPECT_EQ(source.reing, 100.0f);
    EXPECT_EQ(source.reingText, " 100");
    EXPECT_EQ(source.reing_Ohm, 123.0f) << "the source result forms it, not the entry";

    DesignRecord drain;
    TakeReing(drain, 1000, true);
    EXPECT_EQ(drain.reing_Ohm, 1000000.0f);
    EXPECT_EQ(drain.reingText, "1000");
}

TEST(EntryOperatingPoint, DrainGatePotential) {
    DesignRecord record;
    record.Ugs = 3;
    // UG0 is US0 less Ugs, 10 - 3 = 7; with the flag set below it is 10 + 3 = 13. The sign
    // character changes the text, not the potential.
    TakeDrainUS0(record, 10, '+', false);
    EXPECT_EQ(record.UG0, 7.0f);
    EXPECT_EQ(record.US0Text, "+10.0");
    TakeDrainUS0(record, 10, '-', true);
    EXPECT_EQ(record.UG0, 13.0f) << "circuit 8 adds Ugs";
    EXPECT_EQ(record.US0Text, "-10.0");
}

TEST(EntryOperatingPoint, GateCircuitDerivesDrainPotential) {
    DesignRecord record;
    record.Ugs = 3;
    // The 5 is a leftover that the entry must reset to 0. With the gate at 0 the source lies at
    // Ugs = 3, and the drain at 3 + 10 = 13.
    record.UG0 = 5;
    TakeGateUDS(record, 10, '+');
    EXPECT_EQ(record.US0, 3.0f);
    EXPECT_EQ(record.UG0, 0.0f);
    EXPECT_EQ(record.UD0, 13.0f);
    EXPECT_EQ(record.UD0Text, "+13.0");
}

TEST(EntryOperatingPoint, GateDividerLeavesDrainPotentialToTheResult) {
    DesignRecord record;
    record.URs = 6;
    record.Ugs = 2;
    // 99 must survive: the entry shows URs + UDS = 6 + 7 = 13 in the text but does not store it in
    // UD0.
    record.UD0 = 99;
    TakeGateDividerUDS(record, 7, '-');
    EXPECT_EQ(record.UDS, 7.0f);
    EXPECT_EQ(record.UD0, 99.0f);
    EXPECT_EQ(record.UD0Text, "-13.0");
    // The flag chooses between URs - Ugs = 6 - 2 = 4 and URs + Ugs = 6 + 2 = 8.
    EXPECT_EQ(DividerGatePotential(record, false), 4.0f);
    EXPECT_EQ(DividerGatePotential(record, true), 8.0f);
}

}  // namespace
}  // namespace kanalsim
