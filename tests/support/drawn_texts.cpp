#include "support/drawn_texts.h"

#include <memory>
#include <sstream>

#include "base/cp437.h"
#include "support/overlay.h"
#include "support/shell_fixture.h"
#include "support/test_simulators.h"
#include "support/tour_keys.h"
#include "support/typed_design.h"
#include "ui/frame.h"
#include "ui/program.h"

namespace kanalsim {

void TextRecorder::Attach(Program& p) {
    p.text.Watch([this](const DrawnText& t) { Record(t); });
    p.grid.Watch([this](const DrawnText& t) { Record(t); });
}

void TextRecorder::Record(const DrawnText& t) {
    auto key = std::tuple(t.y, t.x, t.font, t.mode, std::string(t.cp437));
    if (seen_.count(key)) return;
    seen_.insert(std::move(key));
    storage_.push_back(Utf8FromCp437(t.cp437));
    texts_.push_back({t.y, t.x, static_cast<FontId>(t.font), t.mode, storage_.back()});
}

const std::vector<ScreenText>& TourTexts() {
    static const TextRecorder recorder = [] {
        TextRecorder r;
        // The notes on both keys and their switch, and a design whose
        // values have no solution, beside the tour itself.
        // The simulation screen of that design (its message) and of a sound
        // one (its figures) too.
        ShellRun run("<F1>k<F2><F1>kx" + std::string("sn1") + "20<Enter>3<Enter>2<Enter><Enter>-3.5<Enter>"
                     "-20<Enter>20<Enter>100<Enter>jxx5<Enter><F8><Enter>sn2" + KeysOf(Design::Drain, Typed{}) +
                     "j<F8><Enter>" + FullTourKeys());
        run.backend.SetSimulator(std::make_unique<BatchSimulator>());
        r.Attach(run.program);
        run.RunToEnd();
        run.program.text.Watch({});
        run.program.grid.Watch({});
        return r;
    }();
    return recorder.Texts();
}

const TextMeasure& ProgramFonts() {
    static const TextMeasure measure(TestFonts());
    return measure;
}

namespace {

bool IsBlank(std::uint8_t code) { return code == 0 || code == ' ' || code == 255; }

bool HasInk(const Glyph& g) {
    for (std::uint32_t row : g.rows)
        if (row) return true;
    return false;
}

}  // namespace

std::string GlyphProblem(int font_id, std::string_view cp437) {
    const BitmapFont* font = ProgramFonts().Font(font_id);
    if (!font) return "font " + std::to_string(font_id) + " is not loaded";
    for (const char ch : cp437) {
        const auto code = static_cast<std::uint8_t>(ch);
        const Glyph& g = font->GlyphFor(code);
        if (g.present && (IsBlank(code) || HasInk(g))) continue;
        return "font " + std::to_string(font_id) + " code " + std::to_string(int{code}) + " '" +
               Utf8FromCp437(std::string(1, ch)) + "' " + (g.present ? "has no ink" : "is missing");
    }
    return "";
}

std::string PlacementProblem(const ScreenText& text) {
    const TextMeasure& m = ProgramFonts();
    // The phase scale's "-180°" stands where it is placed: the blank
    // columns of its "°" pass the right edge, its ink ends on the outline
    // at x 639.
    if (text.utf8 == "-180°" && text.x == 608) {
        const auto ink = m.Ink(text);
        if (ink && ink->right <= frame::kRight) return "";
        std::ostringstream out;
        out << text << " ink beyond x " << frame::kRight;
        return out.str();
    }
    if (m.OnScreen(text)) return "";
    std::ostringstream out;
    out << text << " ends at x " << text.x + m.Width(text) << ", y " << text.y + m.CellHeight(text.font);
    return out.str();
}

}  // namespace kanalsim
