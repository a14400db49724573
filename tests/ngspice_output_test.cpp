// Reading ngspice's printed lines and plot names, without the library:
// its version from the banner, the first error in one short line, its
// progress in German, and which plot holds an analysis.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ngspice/ngspice_output.h"
#include "platform/ngspice/ngspice_results.h"

namespace kanalsim {
namespace {

std::vector<NgspiceLine> Tagged(const std::vector<std::string>& lines) {
    std::vector<NgspiceLine> out;
    for (const std::string& line : lines) out.push_back(ParseNgspiceLine(line));
    return out;
}

TEST(NgspiceOutput, SplitsTheStreamTagFromTheText) {
    EXPECT_TRUE(ParseNgspiceLine("stderr Error: circuit not parsed.").error_stream);
    EXPECT_EQ(ParseNgspiceLine("stderr Error: circuit not parsed.").text, "Error: circuit not parsed.");
    EXPECT_FALSE(ParseNgspiceLine("stdout   No. of Data Rows : 725  ").error_stream);
    EXPECT_EQ(ParseNgspiceLine("stdout   No. of Data Rows : 725  ").text, "No. of Data Rows : 725");
    EXPECT_EQ(ParseNgspiceLine("stdout").text, "");
    // Untagged text stays whole.
    EXPECT_EQ(ParseNgspiceLine("stdouts are many").text, "stdouts are many");
}

TEST(NgspiceOutput, NamesTheVersionFromTheBanner) {
    EXPECT_EQ(NgspiceVersion(Tagged({"stdout ******", "stdout ** ngspice-39 shared library",
                                     "stdout ** Creation Date: Sun Feb  5 13:44:35 UTC 2023"})),
              "ngspice 39");
    EXPECT_EQ(NgspiceVersion(Tagged({"stdout ** ngspice-42.1 shared library"})), "ngspice 42.1");
    EXPECT_EQ(NgspiceVersion(Tagged({"stdout ngspice-39 done"})), std::nullopt);
    EXPECT_EQ(NgspiceVersion(Tagged({"stdout ** ngspice- shared library"})), std::nullopt);
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> lines;
    std::optional<std::string> first;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

const ErrorCase kErrors[] = {
    {"ParserNamesTheLine",
     {"stderr warning, can't find model 'foo' from line", "stderr j1 drain gate source foo",
      "stdout Circuit: * t", "stderr Error on line 18 or its substitute:", "stderr j1 drain gate source foo",
      "stderr Unable to find definition of model foo", "stderr Error: circuit not parsed."},
     "Error on line 18: Unable to find definition of model foo"},
    {"FailedAnalysis",
     {"stderr Warning: singular matrix:  check node v1#branch", "stderr Error: Transient op failed, timestep too small",
      "stderr doAnalyses: OP:  Timestep too small; cause unrecorded.", "stderr run simulation(s) aborted"},
     "Error: Transient op failed, timestep too small"},
    {"AnalysisWithoutAnErrorLine", {"stderr doAnalyses: matrix is singular", "stderr run simulation(s) aborted"},
     "doAnalyses: matrix is singular"},
    {"OnlyWarnings", {"stderr Warning: ra: resistance to low, set to 1 mOhm", "stdout No. of Data Rows : 1"},
     std::nullopt},
    // What ngspice prints on its standard output is never its error.
    {"ErrorOnStandardOutput", {"stdout Error: just a word in a title"}, std::nullopt},
    {"LineNamedAtTheEnd", {"stderr Error on line 3 or its substitute:"}, "Error on line 3 or its substitute:"},
    {"LongReasonIsCut",
     {"stderr Error: " + std::string(80, 'x')}, "Error: " + std::string(50, 'x') + "..."},
    {"ControlCharactersBecomeQuestionMarks", {"stderr Error: a\tb\x7f" "c\xc3\xa4"}, "Error: a?b?c??"},
};

class FirstError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FirstError, IsOneShortPrintableLine) {
    const std::optional<std::string> first = FirstNgspiceError(Tagged(GetParam().lines));
    EXPECT_EQ(first, GetParam().first);
    if (first) {
        EXPECT_LE(first->size(), kNgspiceLineColumns);
    }
}

std::string ErrorName(const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Ngspice, FirstError, ::testing::ValuesIn(kErrors), ErrorName);

TEST(NgspiceOutput, SaysTheProgressInGerman) {
    EXPECT_EQ(NgspiceProgress("ac: 45.3%"), "ngspice rechnet: Frequenzgang 45 %");
    EXPECT_EQ(NgspiceProgress("tran: 99.9%"), "ngspice rechnet: Zeitverlauf 99 %");
    EXPECT_EQ(NgspiceProgress("op"), "ngspice rechnet: Arbeitspunkt");
    EXPECT_EQ(NgspiceProgress("--ready--"), "");
    EXPECT_EQ(NgspiceProgress("Source Deck"), "");
    EXPECT_EQ(NgspiceProgress(""), "");
}

TEST(NgspiceResults, FindsTheNewestPlotOfAnAnalysis) {
    const std::vector<std::string> plots = {"op1", "ac2", "open", "op10", "ac1", "const", "op"};
    EXPECT_EQ(NewestPlot(plots, "op"), "op10");
    EXPECT_EQ(NewestPlot(plots, "ac"), "ac2");
    EXPECT_EQ(NewestPlot(plots, "tran"), std::nullopt);
    EXPECT_EQ(NewestPlot({}, "op"), std::nullopt);
}

}  // namespace
}  // namespace kanalsim
