// The running texts of the type pages and the circuit descriptions as a
// learner reads them: no word stands twice in a row, neither within a line
// nor across the break to the line below it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/descriptions.h"
#include "encyclopedia/depletion_page.h"
#include "encyclopedia/enhancement_page.h"
#include "encyclopedia/jfet_page.h"
#include "support/overlay.h"

namespace kanalsim {
namespace {

// A page's lines of running text, top to bottom.
struct Prose {
    std::string name;
    std::vector<ScreenText> lines;
};

std::vector<Prose> Pages() {
    std::vector<Prose> pages;
    for (const TypePageLayout* layout : {&JfetPageLayout(), &DepletionPageLayout(), &EnhancementPageLayout()})
        pages.push_back({std::string(layout->title.utf8), {layout->texts.begin(), layout->texts.end()}});
    for (const DescriptionPage& page : DescriptionPages()) {
        Prose prose{std::string(page.routine), {}};
        for (const DescriptionRow& row : page.rows)
            if (row.shown == Shown::Always && row.text.ink == &ColourScheme::fgWhite) prose.lines.push_back(row.text);
        pages.push_back(prose);
    }
    return pages;
}

// The words of a text, lower case, without the punctuation around them.
std::vector<std::string> Words(std::string_view text) {
    const auto punct = [](char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; };
    std::vector<std::string> words;
    std::string word;
    const auto finish = [&] {
        while (!word.empty() && punct(word.back())) word.pop_back();
        word.erase(word.begin(), std::find_if_not(word.begin(), word.end(), punct));
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (const char c : text) {
        if (c == ' ') {
            finish();
        } else {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    finish();
    return words;
}

TEST(Wording, NoWordTwiceInARowWithinALine) {
    for (const Prose& page : Pages()) {
        for (const ScreenText& line : page.lines) {
            const std::vector<std::string> words = Words(line.utf8);
            for (std::size_t i = 1; i < words.size(); ++i)
                EXPECT_NE(words[i], words[i - 1]) << page.name << ": " << line;
        }
    }
}

// A line goes on in the text of its font that starts at its x 8 to 14
// pixels lower. One that starts with a blank leaves room for a word drawn
// into it (or is indented), so its first word is not known here.
TEST(Wording, NoWordTwiceAcrossALineBreak) {
    int breaks = 0;
    for (const Prose& page : Pages()) {
        for (const ScreenText& line : page.lines) {
            const std::vector<std::string> words = Words(line.utf8);
            if (words.empty()) continue;
            for (const ScreenText& next : page.lines) {
                const int pitch = next.y - line.y;
                if (next.x != line.x || next.font != line.font || pitch < 8 || pitch > 14) continue;
                if (next.utf8.empty() || next.utf8.front() == ' ') continue;
                ++breaks;
                EXPECT_NE(words.back(), Words(next.utf8).front()) << page.name << ": " << line << "\nthen " << next;
            }
        }
    }
    EXPECT_GT(breaks, 100) << "the pages' running texts were not found";
}

}  // namespace
}  // namespace kanalsim
