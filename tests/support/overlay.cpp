/*
 * Draws texts with a TextKit into a private framebuffer and judges them by the pixels that were
 * set, so the answers follow the fonts and not a separate width table. Render wipes that one
 * framebuffer before it draws, so a query has to take what it needs from the pixels before the
 * next Render. The const queries therefore still change shared state, and one TextMeasure must not
 * serve two threads at once. Overlay and SpanInBlank reduce the pixels to one flag per column and
 * leave the verdict to FitColumns. Fonts have to be in place before a query, through the FontSet
 * constructor or Use.
 */
#include "support/overlay.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "draw/font_set.h"
#include "draw/char_grid.h"
#include "base/cp437.h"
#include "draw/text.h"
#include "platform/display.h"
#include "support/probe.h"

namespace kanalsim {

namespace {

constexpr int kFirstRegisteredFont = 30;
constexpr int kAdapterAdvance = 8;
constexpr int kInk = 1;
// A quarter of INT_MAX leaves room for the additions and subtractions in FitColumns, which would
// overflow with INT_MAX itself.
constexpr int kFar = INT_MAX / 4;  // beyond any screen column

std::string Cp437Of(std::string_view utf8) {
    bool ok = true;
    std::string cp437 = Cp437FromUtf8(utf8, &ok);
    if (!ok) throw std::runtime_error("no CP437 code for a character of \"" + std::string(utf8) + "\"");
    return cp437;
}

// Columns x1..x2 of a run of overlay ink, one word of it.
struct Piece {
    int left, right;
};

// Ink columns of the base split into the blank runs between them; a piece
// of overlay ink fits a run (after, before) when it keeps one blank column
// from both. The best run decides the piece's miss.
Fit FitColumns(const std::vector<bool>& base, const std::vector<bool>& overlay, int split_gap) {
    std::vector<int> base_ink;
    for (int x = 0; x < static_cast<int>(base.size()); ++x)
        if (base[static_cast<std::size_t>(x)]) base_ink.push_back(x);

    // Ink columns with fewer than split_gap blanks between them form one piece. With ink at 3, 4
    // and 7 there are two blanks before 7: a split_gap of 3 gives the piece 3..7, a split_gap of 2
    // gives 3..4 and 7..7.
    std::vector<Piece> pieces;
    for (int x = 0; x < static_cast<int>(overlay.size()); ++x) {
        if (!overlay[static_cast<std::size_t>(x)]) continue;
        if (!pieces.empty() && x - pieces.back().right - 1 < split_gap)
            pieces.back().right = x;
        else
            pieces.push_back({x, x});
    }

    // The miss starts at 0, so an overlay without ink counts as fitting.
    Fit fit;
    std::ostringstream detail;
    for (const Piece& piece : pieces) {
        int best = kFar, best_after = -kFar, best_before = kFar;
        // Run k lies between base_ink[k-1] and base_ink[k].
        for (std::size_t k = 0; k <= base_ink.size(); ++k) {
            const int after = k == 0 ? -kFar : base_ink[k - 1];
            const int before = k == base_ink.size() ? kFar : base_ink[k];
            // With base ink at 10 and 20 a piece may cover 12..18. A piece 11..15 gives 12 - 11 =
            // 1 on the left and 15 - 18 = -3 on the right, so it misses by 1. At the outer runs
            // kFar makes the open side hugely negative, and the 0 drops it. A piece too wide for
            // its run reports the larger overshoot, not the sum of both.
            const int miss = std::max({0, after + 2 - piece.left, piece.right - (before - 2)});
            // The strict comparison keeps the leftmost run when several miss by the same amount.
            if (miss < best) best = miss, best_after = after, best_before = before;
        }
        fit.miss = std::max(fit.miss, best);
        detail << " ink " << piece.left << ".." << piece.right << " in blank ";
        // The printed run is the whole blank, margin columns included: between ink at 10 and 20 it
        // reads 11..19.
        if (best_after == -kFar) detail << "start"; else detail << best_after + 1;
        detail << "..";
        if (best_before == kFar) detail << "end"; else detail << best_before - 1;
        if (best > 0) detail << " (miss " << best << ")";
        detail << ";";
    }
    fit.detail = pieces.empty() ? std::string("overlay has no ink in the shared rows") : detail.str();
    return fit;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ScreenText& text) {
    return out << "\"" << text.utf8 << "\" at x " << text.x << ", y " << text.y << ", font " << static_cast<int>(text.font) << ", mode "
               << text.mode;
}

std::ostream& operator<<(std::ostream& out, const InkExtent& ink) {
    return out << "ink x " << ink.left << ".." << ink.right << ", y " << ink.top << ".." << ink.bottom;
}

// The kit is built on pixels, and members are initialised in order of declaration, so pixels has
// to stay first.
struct TextMeasure::Scratch {
    Framebuffer pixels;
    TextKit kit{pixels};
};

TextMeasure::TextMeasure() : scratch_(std::make_unique<Scratch>()) {}

// Delegating to the default constructor makes scratch_ exist before the fonts are installed into
// it.
TextMeasure::TextMeasure(const FontSet& fonts) : TextMeasure() {
    // The grid is only needed to take the adapter set the way the program does.
    CharGrid grid(scratch_->pixels, nullptr);
    fonts.InstallInto(scratch_->kit, grid);
}

// Defined here because unique_ptr can only delete Scratch where the type is complete.
TextMeasure::~TextMeasure() = default;

void TextMeasure::Use(int id, const BitmapFont* font) {
    if (id >= kFirstRegisteredFont)
        scratch_->kit.RegisterFont(id, font);
    else
        scratch_->kit.SetAdapterFont(id, font);
}

const BitmapFont* TextMeasure::Font(int id) const { return scratch_->kit.Font(id); }

const BitmapFont& TextMeasure::Require(FontId id) const {
    const int font = static_cast<int>(id);
    const BitmapFont* f = Font(font);
    if (!f) throw std::runtime_error("font " + std::to_string(font) + " is not loaded");
    return *f;
}

// Require and Cp437Of come first, so a missing font or character throws before the pixels are
// touched. The erase box is cut to the screen: columns -5..3 clear 0..3.
void TextMeasure::Render(const ScreenText& text, EraseBox erase) const {
    Require(text.font);
    const std::string cp437 = Cp437Of(text.utf8);
    scratch_->pixels.Fill(0);
    scratch_->kit.TextOutCp437(text.y, text.x, kInk, text.font, text.mode, cp437);
    if (erase.Empty()) return;
    for (int y = std::max(erase.y1, 0); y <= std::min(erase.y2, kScreenHeight - 1); ++y)
        for (int x = std::max(erase.x1, 0); x <= std::min(erase.x2, kScreenWidth - 1); ++x)
            scratch_->pixels.Set(x, y, 0);
}

std::optional<InkExtent> TextMeasure::Ink(const ScreenText& text) const {
    Render(text, {});
    const auto box = InkBoxOnBackground(scratch_->pixels, 0);
    if (!box) return std::nullopt;
    return InkExtent{box->x, box->Right(), box->y, box->Bottom()};
}

// Finds the part by bytes and draws it alone, moved right by the advance of the text before it, so
// ink of neighbouring glyphs is not counted. nth starts at 0, and the search resumes one byte
// further on, so overlapping matches count: "aa" is in "aaa" twice.
std::optional<InkExtent> TextMeasure::PartInk(const ScreenText& text, std::string_view part, int nth) const {
    std::size_t at = text.utf8.find(part);
    for (int i = 0; i < nth && at != std::string_view::npos; ++i) at = text.utf8.find(part, at + 1);
    // An empty part needs its own test because find reports it as found at once.
    if (at == std::string_view::npos || part.empty())
        throw std::runtime_error("\"" + std::string(part) + "\" is not in \"" + std::string(text.utf8) + "\"");
    ScreenText piece = text;
    piece.utf8 = text.utf8.substr(0, at);
    piece.x = text.x + Advance(piece);
    piece.utf8 = part;
    return Ink(piece);
}

// Adapter fonts move the pen 8 pixels per character whatever the mode, so "ABC" gives 24. The
// count is taken on the CP437 bytes, since a character may need several bytes in UTF-8.
int TextMeasure::Advance(const ScreenText& text) const {
    const BitmapFont& font = Require(text.font);
    const std::string cp437 = Cp437Of(text.utf8);
    if (static_cast<int>(text.font) < kFirstRegisteredFont) return kAdapterAdvance * static_cast<int>(cp437.size());
    return font.TextWidth(cp437, text.mode);
}

int TextMeasure::Width(const ScreenText& text) const {
    // Without a last glyph there are no mode pixels to take off. This also returns before the font
    // is looked up, so an empty text does not throw here.
    if (text.utf8.empty()) return 0;
    return Advance(text) - (static_cast<int>(text.font) < kFirstRegisteredFont ? 0 : text.mode);
}

int TextMeasure::CellHeight(FontId font) const { return Require(font).Height(); }

bool TextMeasure::OnScreen(const ScreenText& text) const {
    return text.x >= 0 && text.y >= 0 && text.x + Width(text) <= kScreenWidth &&
           text.y + CellHeight(text.font) <= kScreenHeight;
}

Fit TextMeasure::Overlay(const ScreenText& base, const ScreenText& overlay, EraseBox erase) const {
    // Cells at y 10 and y 20, both 16 high, share rows 20..25.
    const int top = std::max({base.y, overlay.y, 0});
    const int bottom =
        std::min({base.y + CellHeight(base.font), overlay.y + CellHeight(overlay.font), kScreenHeight}) - 1;
    // Texts that share no row cannot collide, so this is a fit with miss 0.
    if (top > bottom) return {0, "no shared rows"};

    auto columns = [&](const ScreenText& text, EraseBox box) {
        Render(text, box);
        std::vector<bool> ink(kScreenWidth, false);
        for (int y = top; y <= bottom; ++y) {
            const std::uint8_t* row = scratch_->pixels.Row(y);
            for (int x = 0; x < kScreenWidth; ++x)
                if (row[x]) ink[static_cast<std::size_t>(x)] = true;
        }
        return ink;
    };
    const std::vector<bool> base_ink = columns(base, erase);
    const std::vector<bool> overlay_ink = columns(overlay, {});

    // Ink closer than a blank of the overlay's font belongs to one word.
    const BitmapFont& font = Require(overlay.font);
    // A space of advance 4 with mode 1 makes the gap 5, so four blank columns still join two
    // strokes into one word. The floor of 2 below keeps strokes one blank column apart together in
    // any font.
    const int blank = static_cast<int>(overlay.font) < kFirstRegisteredFont ? kAdapterAdvance
                                                          : font.GlyphFor(' ').advance + overlay.mode;
    Fit fit = FitColumns(base_ink, overlay_ink, std::max(blank, 2));
    fit.detail = "rows " + std::to_string(top) + ".." + std::to_string(bottom) + ":" + fit.detail;
    return fit;
}

Fit TextMeasure::SpanInBlank(const ScreenText& base, int x1, int x2) const {
    Render(base, {});
    std::vector<bool> base_ink(kScreenWidth, false), span(kScreenWidth, false);
    for (int y = std::max(base.y, 0); y < std::min(base.y + CellHeight(base.font), kScreenHeight); ++y) {
        const std::uint8_t* row = scratch_->pixels.Row(y);
        for (int x = 0; x < kScreenWidth; ++x)
            if (row[x]) base_ink[static_cast<std::size_t>(x)] = true;
    }
    for (int x = std::max(x1, 0); x <= std::min(x2, kScreenWidth - 1); ++x) span[static_cast<std::size_t>(x)] = true;
    // A split gap as wide as the screen keeps the span in one piece. A span wholly off the screen
    // sets no column and so comes back with miss 0.
    return FitColumns(base_ink, span, kScreenWidth);
}

Fit FractionFit(const InkExtent& numerator, const InkExtent& denominator, int x1, int x2) {
    // For a bar 100..140, a numerator at 98..120 and a denominator at 105..143 stick out by 2 and
    // 3, so the miss is 3.
    const int miss = std::max({0, x1 - numerator.left, numerator.right - x2, x1 - denominator.left,
                               denominator.right - x2});
    std::ostringstream detail;
    detail << "bar " << x1 << ".." << x2 << ", numerator " << numerator.left << ".." << numerator.right
           << ", denominator " << denominator.left << ".." << denominator.right;
    return {miss, detail.str()};
}

}  // namespace kanalsim
