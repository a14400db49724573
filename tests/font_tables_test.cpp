// The glyph tables made from BDF at build time hold exactly what the BDF
// reader makes of the same files, for the program's fonts and for the test
// fonts; the table maker refuses fonts it cannot read, and the program
// takes its fonts without parsing or allocating.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "draw/embedded_fonts.h"
#include "draw/font_set.h"
#include "support/heap_bytes.h"
#include "support/temp_dir.h"

namespace kanalsim {

// Made by the build from tests/fixtures, as EmbeddedFonts() from assets/fonts.
std::span<const EmbeddedFont> FixtureFontTables();

namespace {

// Reads in binary mode, so bytes and line ends arrive unchanged. A file that cannot be opened
// yields an empty string instead of an error; the table maker tests use that to see that no source
// was written.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct CompiledFont {
    std::string folder;  // under the source tree
    EmbeddedFont font;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// CompiledFont. Failures then show the path of the font.
void PrintTo(const CompiledFont& c, std::ostream* out) { *out << c.folder << "/" << c.font.name << ".bdf"; }

// Runs while GoogleTest registers the parameterized tests, before any test body. The folder stored
// with each font leads the test back to the BDF file the table came from.
std::vector<CompiledFont> AllCompiledFonts() {
    std::vector<CompiledFont> fonts;
    for (const EmbeddedFont& font : EmbeddedFonts()) fonts.push_back({"assets/fonts", font});
    for (const EmbeddedFont& font : FixtureFontTables()) fonts.push_back({"tests/fixtures", font});
    return fonts;
}

// Copying both sides into vectors makes the comparison one of row count and contents, wherever the
// two glyphs keep their rows.
std::vector<std::uint32_t> Rows(const Glyph& glyph) { return {glyph.rows.begin(), glyph.rows.end()}; }

class FontTables : public ::testing::TestWithParam<CompiledFont> {};

TEST_P(FontTables, HoldWhatTheBdfReaderReads) {
    const CompiledFont& c = GetParam();
    const std::filesystem::path path =
        std::filesystem::path(KANALSIM_SOURCE_DIR) / c.folder / (std::string(c.font.name) + ".bdf");
    const BitmapFont parsed = BitmapFont::FromBdf(ReadFile(path));
    const BitmapFont& compiled = *c.font.font;
    EXPECT_EQ(compiled.Height(), parsed.Height());
    EXPECT_EQ(compiled.Ascent(), parsed.Ascent());
    int differing = 0;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never reach 256. The
    // loop gives up after five differing glyphs, so a wholly wrong table does not flood the
    // report.
    for (int code = 0; code < 256 && differing < 5; ++code) {
        const Glyph& t = compiled.GlyphFor(static_cast<std::uint8_t>(code));
        const Glyph& p = parsed.GlyphFor(static_cast<std::uint8_t>(code));
        const bool same = t.advance == p.advance && t.width == p.width && t.height == p.height &&
                          t.left == p.left && t.top == p.top && t.present == p.present && Rows(t) == Rows(p);
        if (same) continue;
        ++differing;
        ADD_FAILURE() << "code " << code << ": table {" << t.advance << ", " << t.width << ", " << t.height << ", "
                      << t.left << ", " << t.top << ", " << t.present << ", " << t.rows.size()
                      << " rows}, reader {" << p.advance << ", " << p.width << ", " << p.height << ", " << p.left
                      << ", " << p.top << ", " << p.present << ", " << p.rows.size() << " rows}";
    }
}

INSTANTIATE_TEST_SUITE_P(FontTables, FontTables, ::testing::ValuesIn(AllCompiledFonts()),
                         [](const ::testing::TestParamInfo<CompiledFont>& param) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, so "kanal-31" becomes "kanal_31". Both folders share one
                             // suite, so font names must stay distinct across them even after this
                             // replacement.
                             std::string name(param.param.font.name);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A set makes the comparison independent of table order. It also merges equal names, so a font
// listed twice looks the same as one listed once.
std::set<std::string> Names(std::span<const EmbeddedFont> fonts) {
    std::set<std::string> names;
    for (const EmbeddedFont& font : fonts) names.emplace(font.name);
    return names;
}

// Looks at the folder itself, not at subfolders, and takes the name without its extension, which
// is how the tables are named. A missing folder throws and so fails the test.
std::set<std::string> BdfFiles(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KANALSIM_SOURCE_DIR) / folder))
        if (entry.path().extension() == ".bdf") names.insert(entry.path().stem().string());
    return names;
}

// Set equality works in both directions: it catches a BDF file without a table as well as a table
// whose file is gone.
TEST(FontTablesList, EveryBdfFileBecomesATable) {
    EXPECT_EQ(Names(EmbeddedFonts()), BdfFiles("assets/fonts"));
    EXPECT_EQ(Names(FixtureFontTables()), BdfFiles("tests/fixtures"));
}

// ---------------------------------------------------------------- FontSet

TEST(FontSetSlots, EachSlotHoldsItsOwnFile) {
    const FontSet fonts = FontSet::LoadEmbedded();
    auto file = [](std::string_view name) -> const BitmapFont* {
        for (const EmbeddedFont& font : EmbeddedFonts())
            if (font.name == name) return font.font;
        return nullptr;
    };
    const struct {
        const BitmapFont* slot;
        std::string_view file;
        int height;
    } cases[] = {
        {fonts.Registered(31), "kanal-31", 12},  {fonts.Registered(32), "kanal-32", 8},
        {fonts.Registered(34), "kanal-34", 16},  {fonts.Registered(35), "kanal-35", 12},
        {fonts.Adapter8x16(), "kanal-vga16", 16}, {fonts.Adapter8x14(), "kanal-vga14", 14},
    };
    for (const auto& c : cases) {
        // Has to be the fatal form, since the height check below dereferences the slot.
        ASSERT_NE(c.slot, nullptr) << c.file;
        // Compares addresses, not contents: the slot must point at the compiled table itself, so
        // even an identical copy would fail.
        EXPECT_EQ(c.slot, file(c.file)) << c.file;
        EXPECT_EQ(c.slot->Height(), c.height) << c.file;
    }
    // Ids next to and between the registered ones, such as 33 between 32 and 34, must give null
    // and not a neighbouring font.
    for (int id : {0, 14, 16, 30, 33, 36, 255}) EXPECT_EQ(fonts.Registered(id), nullptr) << id;
}

TEST(FontSetSlots, LoadingHoldsNothingOnTheHeap) {
    const long before = HeapBytesInUse();
    // The set must still be alive at the second reading, or memory it held would already be freed
    // and go uncounted. Memory taken and released again during loading does not show in this
    // comparison.
    const FontSet fonts = FontSet::LoadEmbedded();
    EXPECT_EQ(HeapBytesInUse(), before);
    EXPECT_NE(fonts.Registered(31), nullptr);
}

// ---------------------------------------------------------------- the table maker

struct Made {
    // Stays -1 when the command could not be started, and is set to -1 when it did not exit
    // normally, so neither case passes for success.
    int exit_code = -1;
    std::string output;  // what cmake said, each run of blanks and line ends as one blank (it wraps lines)
    std::string source;  // the C++ source it wrote
};

// Runs cmake/font_tables.cmake on one BDF text.
Made MakeTables(const TempDir& dir, const std::string& bdf) {
    const std::string font = dir.File("probe.bdf");
    // The temporary stream closes at the end of this statement, which flushes the text to disk
    // before cmake reads it.
    std::ofstream(font, std::ios::binary) << bdf;
    const std::string out = dir.File("tables.cpp");
    // cmake wants the -D definitions before -P. The quotes keep paths with blanks whole, and 2>&1
    // is needed because the pipe carries standard output only, while cmake reports errors on
    // standard error.
    const std::string command = std::string("'") + KANALSIM_CMAKE + "' -DOUTPUT='" + out + "' -DINPUTS='" + font +
                                "' -P '" + KANALSIM_SOURCE_DIR + "/cmake/font_tables.cmake' 2>&1";
    Made made;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return made;
    char buffer[4096];
    std::size_t n;
    std::string said;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) said.append(buffer, n);
    // Waits for cmake to end, so the output file is complete before it is read below.
    const int status = pclose(pipe);
    for (char c : said) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (!blank) {
            // Adds a blank only after a non-blank, so a message wrapped as "bad number", line end,
            // two blanks, "'x'" becomes "bad number 'x'" and can be searched for as one phrase.
            // Leading blanks vanish; a single trailing one may remain.
            made.output += c;
        } else if (!made.output.empty() && made.output.back() != ' ') {
            made.output += ' ';
        }
    }
    made.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    made.source = ReadFile(out);
    return made;
}

// Ascent 8 and descent 2 make a cell of 10 rows, numbered 0 to 9 from the top, with the baseline
// below row 7. The expected positions in the cases below rest on these numbers.
const std::string kHead = "STARTFONT 2.1\nFONT_ASCENT 8\nFONT_DESCENT 2\n";
// The bbx argument comes without a line end, but each line in rows must bring its own, because
// ENDCHAR follows directly.
std::string Glyph65(const std::string& bbx, const std::string& rows) {
    return "STARTCHAR A\nENCODING 65\nDWIDTH 6 0\n" + bbx + "\nBITMAP\n" + rows + "ENDCHAR\n";
}
const std::string kGoodGlyph = Glyph65("BBX 2 2 0 0", "C0\nC0\n");

struct BadTable {
    // Also serves as the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string bdf;
    const char* says;  // part of the message
};

void PrintTo(const BadTable& c, std::ostream* out) { *out << c.name; }

class FontTableMaker : public ::testing::TestWithParam<BadTable> {};

TEST_P(FontTableMaker, StopsTheBuildNamingTheFault) {
    const TempDir dir;
    const Made made = MakeTables(dir, GetParam().bdf);
    EXPECT_NE(made.exit_code, 0);
    // The message must name the font file too, so that a failed build points to the right input.
    // It also keeps a cmake that never ran from passing on its exit code alone.
    EXPECT_NE(made.output.find("probe.bdf: "), std::string::npos) << made.output;
    EXPECT_NE(made.output.find(GetParam().says), std::string::npos) << made.output;
    EXPECT_EQ(made.source, "");
}

// Most cases break one thing in an otherwise good font. For the cell limits, top is ascent - (y
// offset + height): offset 7 gives 8 - (7 + 2) = -1, one row above the cell, and offset -3 gives 8
// - (-3 + 2) = 9, so the second row would be row 10, one below the last.
INSTANTIATE_TEST_SUITE_P(FontTables, FontTableMaker, ::testing::Values(
    BadTable{"BadNumber", kHead + Glyph65("BBX 2 x 0 0", "C0\nC0\n") + "ENDFONT\n", "bad number 'x' in BBX"},
    BadTable{"NumberWithJunk", "STARTFONT 2.1\nFONT_ASCENT 8a\n", "bad number '8a' in FONT_ASCENT"},
    BadTable{"MissingBbx", kHead + "STARTCHAR A\nENCODING 65\nDWIDTH 6 0\nBITMAP\nENDCHAR\nENDFONT\n",
             "glyph 65 without DWIDTH or BBX"},
    BadTable{"MissingDwidth", kHead + "STARTCHAR A\nENCODING 65\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\nENDFONT\n",
             "glyph 65 without DWIDTH or BBX"},
    BadTable{"TooFewRows", kHead + Glyph65("BBX 2 3 0 0", "C0\nC0\n") + "ENDFONT\n", "2 bitmap rows, BBX says 3"},
    BadTable{"TooManyRows", kHead + Glyph65("BBX 2 1 0 0", "C0\nC0\n") + "ENDFONT\n",
             "more bitmap rows than BBX says (1)"},
    BadTable{"WiderThan32", kHead + Glyph65("BBX 33 2 0 0", "C0\nC0\n") + "ENDFONT\n", "is not 0..32 pixels wide"},
    BadTable{"RowsAboveCell", kHead + Glyph65("BBX 2 2 0 7", "C0\nC0\n") + "ENDFONT\n", "rows lie outside the cell"},
    BadTable{"RowsBelowCell", kHead + Glyph65("BBX 2 2 0 -3", "C0\nC0\n") + "ENDFONT\n", "rows lie outside the cell"},
    // A row with a digit that is not hex is no bitmap row: one too few.
    BadTable{"BadHexDigit", kHead + Glyph65("BBX 2 2 0 0", "C0\nCG\n") + "ENDFONT\n", "1 bitmap rows, BBX says 2"},
    BadTable{"RowTooShort", kHead + Glyph65("BBX 9 2 0 0", "FF80\nFF\n") + "ENDFONT\n", "row 'FF' does not fit width 9"},
    BadTable{"RowOver32Pixels", kHead + Glyph65("BBX 2 2 0 0", "C0\n123456789\n") + "ENDFONT\n",
             "row '123456789' does not fit"},
    BadTable{"NoMetrics", "STARTFONT 2.1\nCHARS 1\n" + kGoodGlyph + "ENDFONT\n", "no FONT_ASCENT and FONT_DESCENT"},
    BadTable{"SecondGlyphSameCode", kHead + kGoodGlyph + kGoodGlyph + "ENDFONT\n", "second glyph for ENCODING 65"},
    BadTable{"NoEndChar", kHead + "STARTCHAR A\nENCODING 65\nSTARTCHAR B\nENCODING 66\n", "glyph 65 has no ENDCHAR"},
    BadTable{"NegativeEncoding", kHead + "STARTCHAR A\nENCODING -5\n", "bad ENCODING -5"},
    BadTable{"DefaultCharMissing",
             "STARTFONT 2.1\nFONT_ASCENT 8\nFONT_DESCENT 2\nDEFAULT_CHAR 66\n" + kGoodGlyph + "ENDFONT\n",
             "DEFAULT_CHAR 66 is not in the font"},
    BadTable{"NoEndFont", kHead + kGoodGlyph, "missing ENDFONT"}),
    [](const ::testing::TestParamInfo<BadTable>& param) { return std::string(param.param.name); });

TEST(FontTableMakerOutput, WritesOneTableOfAllCodesForAGoodFont) {
    const TempDir dir;
    const Made made = MakeTables(dir, kHead + kGoodGlyph + "ENDFONT\n");
    ASSERT_EQ(made.exit_code, 0) << made.output;
    // 'A' at the foot of the cell: top = 8 - (0 + 2).
    EXPECT_NE(made.source.find("{6, 2, 2, 0, 6, true, {kRows + 0, 2}}"), std::string::npos) << made.source;
    // Rows are stored from the top bit down: C0 is binary 11000000, two pixels at the left, and
    // moves to the top of the 32-bit word.
    EXPECT_NE(made.source.find("0xc0000000u, 0xc0000000u"), std::string::npos) << made.source;
    // Every other code: no glyph and no default one, so empty.
    std::size_t empty = 0;
    // The step past each match keeps find from returning the same place forever.
    for (std::size_t at = 0; (at = made.source.find("{0, 0, 0, 0, 0, false, {}}", at)) != std::string::npos; ++at)
        ++empty;
    // 256 codes less the one glyph, 65.
    EXPECT_EQ(empty, 255u);
    EXPECT_NE(made.source.find("std::span<const EmbeddedFont> EmbeddedFonts()"), std::string::npos);
}

}  // namespace
}  // namespace kanalsim
