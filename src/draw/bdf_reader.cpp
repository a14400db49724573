/*
 * Builds a glyph table from BDF text in one forward pass. FromBdf reads the header, and the first
 * STARTCHAR (or ENDFONT, if none came) fixes the cell's ascent and height, because placing a
 * glyph's box needs them. ReadGlyph then takes the reader from a STARTCHAR to its ENDCHAR and
 * appends the pixel rows to one shared vector. Only at ENDFONT, when that vector has stopped
 * growing, are the rows copied into the font and the glyph spans pointed at them; codes without a
 * glyph are filled in last. Malformed input raises a FontError that names a line.
 */
#include "draw/bitmap_font.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace kanalsim {

namespace {

// A row is stored in one 32-bit word. ReadBbx refuses wider boxes, which also keeps the mask shift
// in ParseRow from going negative.
constexpr int kMaxGlyphWidth = 32;

// Walks the BDF text line by line and splits each line into words.
class BdfLines {
public:
    // Only a view is kept, and the words are views into the same text, so the caller's text must
    // stay alive while the reader is in use.
    explicit BdfLines(std::string_view text) : rest_(text) {}

    // Moves to the next line that has words; false at the end of the text.
    bool Next() {
        while (!rest_.empty()) {
            const std::size_t end = rest_.find('\n');
            const std::string_view line = rest_.substr(0, end);
            rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
            // Blank lines are skipped but still counted, so that messages give the true line
            // number.
            ++number_;
            Split(line);
            if (!words_.empty()) return true;
        }
        words_.clear();
        return false;
    }

    std::string_view Keyword() const { return words_.empty() ? std::string_view{} : words_[0]; }
    int Number() const { return number_; }

    // The argument after the keyword (1 = first) as an integer.
    int Int(std::size_t index) const {
        if (index >= words_.size()) Fail("missing number after " + std::string(Keyword()));
        const std::string_view word = words_[index];
        int value = 0;
        // from_chars takes a minus sign but no plus, and reports overflow as an error; the test of
        // the end pointer refuses trailing characters, so "12x" fails rather than reading as 12.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) Fail("bad number '" + std::string(word) + "'");
        return value;
    }

    [[noreturn]] void Fail(const std::string& what) const { FailAt(number_, what); }
    [[noreturn]] static void FailAt(int line, const std::string& what) {
        throw FontError("BDF line " + std::to_string(line) + ": " + what);
    }

private:
    void Split(std::string_view line) {
        words_.clear();
        std::size_t pos = 0;
        while (pos < line.size()) {
            // The carriage return counts as a blank, so lines ending in CR LF split into the same
            // words as lines ending in LF.
            const std::size_t start = line.find_first_not_of(" \t\r", pos);
            if (start == std::string_view::npos) break;
            const std::size_t end = line.find_first_of(" \t\r", start);
            words_.push_back(line.substr(start, end - start));
            pos = end == std::string_view::npos ? line.size() : end;
        }
    }

    std::string_view rest_;
    int number_ = 0;
    std::vector<std::string_view> words_;
};

struct CellMetrics {
    int ascent = 0;
    int height = 0;
};

// The header's vertical metrics: the properties win over the bounding box.
struct HeaderMetrics {
    std::optional<int> ascent, descent;
    std::optional<int> box_ascent, box_descent;

    // Ascent and descent fall back separately, so a font may give one as a property and take the
    // other from the bounding box.
    CellMetrics Resolve(const BdfLines& lines) const {
        const std::optional<int> a = ascent ? ascent : box_ascent;
        const std::optional<int> d = descent ? descent : box_descent;
        if (!a || !d) lines.Fail("no FONT_ASCENT and FONT_DESCENT, nor FONTBOUNDINGBOX, before the glyphs");
        if (*a + *d <= 0) lines.Fail("font height " + std::to_string(*a + *d) + " is not positive");
        return {*a, *a + *d};
    }
};

std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

// A BITMAP row, left-aligned so that bit 31 is the leftmost pixel; padding
// bits past the glyph width are dropped.
std::uint32_t ParseRow(const BdfLines& lines, int width) {
    const std::string_view hex = lines.Keyword();
    if (hex.size() > 8) lines.Fail("bitmap row '" + std::string(hex) + "' is wider than 32 pixels");
    if (static_cast<int>(hex.size()) * 4 < width) lines.Fail("bitmap row '" + std::string(hex) + "' is too short");
    std::uint32_t value = 0;
    for (char c : hex) {
        const std::optional<unsigned> digit = HexDigit(c);
        if (!digit) lines.Fail("bad bitmap row '" + std::string(hex) + "'");
        value = (value << 4) | *digit;
    }
    // Moves the first hex digit to the top four bits: "A0" with width 3 becomes 0xA0000000, and
    // the mask 0xE0000000 then keeps the three leftmost pixels. A row has one to eight digits
    // here, so the shift stays within 0 to 28.
    value <<= 32 - 4 * hex.size();
    // Width 0 is a case of its own because shifting a 32-bit value by 32 is undefined.
    const std::uint32_t mask = width == 0 ? 0u : ~0u << (32 - width);
    return value & mask;
}

struct ParsedGlyph {
    int code = 0;
    int encoding_line = 0;
    Glyph glyph;              // its rows are set once the font's rows stop moving
    std::size_t first_row = 0;  // in the font's rows
};

// Consumes the ENDCHAR as well, so FromBdf goes on between glyphs; the other lines of the block
// are not checked.
void SkipToEndChar(BdfLines& lines, int start_line) {
    while (lines.Next()) {
        if (lines.Keyword() == "ENDCHAR") return;
    }
    BdfLines::FailAt(start_line, "STARTCHAR without ENDCHAR");
}

void ReadBbx(const BdfLines& lines, const CellMetrics& cell, Glyph& glyph) {
    const int w = lines.Int(1);
    const int h = lines.Int(2);
    const int xoff = lines.Int(3);
    const int yoff = lines.Int(4);
    if (w < 0 || h < 0) lines.Fail("negative BBX size");
    if (w > kMaxGlyphWidth) lines.Fail("glyph width " + std::to_string(w) + " is more than 32 pixels");
    // BDF counts yoff upwards from the baseline, while the cell counts rows down from its top.
    // With ascent 12, h 9 and yoff -2 the box top is 12 - 7 = 5, and rows 5 to 13 must lie within
    // the cell height.
    const int top = cell.ascent - (yoff + h);
    if (h > 0 && (top < 0 || top + h > cell.height)) lines.Fail("glyph rows lie outside the cell");
    glyph.width = w;
    glyph.height = h;
    glyph.left = xoff;
    glyph.top = top;
}

// Takes exactly glyph.height rows and then the ENDCHAR line itself, so ReadGlyph returns with the
// reader on ENDCHAR whether or not the glyph had a BITMAP.
void ReadBitmap(BdfLines& lines, const Glyph& glyph, std::vector<std::uint32_t>& rows) {
    const int bitmap_line = lines.Number();
    for (int y = 0; y < glyph.height; ++y) {
        if (!lines.Next() || lines.Keyword() == "ENDCHAR") {
            lines.Fail(std::to_string(y) + " bitmap rows after line " + std::to_string(bitmap_line) +
                       ", BBX says " + std::to_string(glyph.height));
        }
        rows.push_back(ParseRow(lines, glyph.width));
    }
    if (!lines.Next()) lines.Fail("missing ENDCHAR");
    if (lines.Keyword() != "ENDCHAR") lines.Fail("more bitmap rows than BBX says (" + std::to_string(glyph.height) + ")");
}

// Reads one STARTCHAR .. ENDCHAR block; nullopt for a glyph outside CP437.
std::optional<ParsedGlyph> ReadGlyph(BdfLines& lines, const CellMetrics& cell, std::vector<std::uint32_t>& rows) {
    const int start_line = lines.Number();
    ParsedGlyph parsed;
    bool have_encoding = false, have_bbx = false, have_width = false;
    while (lines.Next()) {
        const std::string_view keyword = lines.Keyword();
        if (keyword == "ENCODING") {
            parsed.code = lines.Int(1);
            parsed.encoding_line = lines.Number();
            if (parsed.code < -1) lines.Fail("bad ENCODING " + std::to_string(parsed.code));
            // Leaves before any row is appended, so a skipped glyph takes no space in the shared
            // rows.
            if (parsed.code == -1 || parsed.code > 255) {
                SkipToEndChar(lines, start_line);
                return std::nullopt;
            }
            have_encoding = true;
        } else if (keyword == "DWIDTH") {
            parsed.glyph.advance = lines.Int(1);
            have_width = true;
        } else if (keyword == "BBX") {
            ReadBbx(lines, cell, parsed.glyph);
            have_bbx = true;
        } else if (keyword == "BITMAP" || keyword == "ENDCHAR") {
            if (!have_encoding) lines.Fail("glyph without ENCODING");
            if (!have_width) lines.Fail("glyph without DWIDTH");
            if (!have_bbx) lines.Fail("glyph without BBX");
            // An index rather than a pointer, since rows of later glyphs may make the vector
            // reallocate.
            parsed.first_row = rows.size();
            if (keyword == "BITMAP") {
                ReadBitmap(lines, parsed.glyph, rows);
            } else if (parsed.glyph.height > 0) {
                lines.Fail("glyph without BITMAP");
            }
            parsed.glyph.present = true;
            return parsed;
        } else if (keyword == "STARTCHAR" || keyword == "ENDFONT") {
            lines.Fail("STARTCHAR at line " + std::to_string(start_line) + " has no ENDCHAR");
        }
    }
    BdfLines::FailAt(start_line, "STARTCHAR without ENDCHAR");
}

struct DefaultChar {
    int code = 0;
    int line = 0;
};

// Stands the default glyph in for every code the font lacks; it keeps
// present = false there.
void FillMissing(std::array<Glyph, 256>& glyphs, const DefaultChar& fallback) {
    if (fallback.code < 0 || fallback.code > 255 || !glyphs[static_cast<std::size_t>(fallback.code)].present) {
        BdfLines::FailAt(fallback.line, "DEFAULT_CHAR " + std::to_string(fallback.code) + " is not in the font");
    }
    Glyph stand_in = glyphs[static_cast<std::size_t>(fallback.code)];
    stand_in.present = false;
    for (Glyph& glyph : glyphs) {
        if (!glyph.present) glyph = stand_in;
    }
}

}  // namespace

BitmapFont BitmapFont::FromBdf(std::string_view bdf) {
    BdfLines lines(bdf);
    if (!lines.Next() || lines.Keyword() != "STARTFONT") lines.Fail("expected STARTFONT");

    HeaderMetrics header;
    std::optional<DefaultChar> default_char;
    std::optional<CellMetrics> cell;
    BitmapFont font;
    std::vector<std::uint32_t> rows;
    std::array<std::size_t, 256> first_row{};
    while (lines.Next()) {
        const std::string_view keyword = lines.Keyword();
        if (keyword == "ENDFONT") {
            if (!cell) cell = header.Resolve(lines);
            font.ascent_ = cell->ascent;
            font.height_ = cell->height;
            // The array lives on the heap and changes owner without moving, so the glyph spans
            // stay valid when the font object itself is moved.
            font.own_rows_ = std::make_unique<std::uint32_t[]>(rows.size());
            std::copy(rows.begin(), rows.end(), font.own_rows_.get());
            for (std::size_t code = 0; code < font.glyphs_.size(); ++code) {
                Glyph& glyph = font.glyphs_[code];
                if (!glyph.present) continue;
                glyph.rows = {font.own_rows_.get() + first_row[code], static_cast<std::size_t>(glyph.height)};
            }
            if (default_char) FillMissing(font.glyphs_, *default_char);
            return font;
        }
        if (keyword == "STARTCHAR") {
            if (!cell) cell = header.Resolve(lines);
            std::optional<ParsedGlyph> parsed = ReadGlyph(lines, *cell, rows);
            if (!parsed) continue;
            Glyph& slot = font.glyphs_[static_cast<std::size_t>(parsed->code)];
            // Tested before the slot is overwritten. The reader already stands on ENDCHAR, so the
            // error uses the line kept from ENCODING.
            if (slot.present) {
                BdfLines::FailAt(parsed->encoding_line, "second glyph for ENCODING " + std::to_string(parsed->code));
            }
            slot = parsed->glyph;
            first_row[static_cast<std::size_t>(parsed->code)] = parsed->first_row;
        } else if (cell) {
            // Between glyphs only comments may appear.
            if (keyword != "COMMENT") lines.Fail("unexpected " + std::string(keyword) + " between glyphs");
        } else if (keyword == "FONT_ASCENT") {
            header.ascent = lines.Int(1);
        } else if (keyword == "FONT_DESCENT") {
            header.descent = lines.Int(1);
        } else if (keyword == "DEFAULT_CHAR") {
            default_char = DefaultChar{lines.Int(1), lines.Number()};
        } else if (keyword == "FONTBOUNDINGBOX") {
            const int h = lines.Int(2);
            const int yoff = lines.Int(4);
            // The box's yoff is its lower edge from the baseline: height 16 with yoff -4 gives
            // ascent 12 and descent 4.
            header.box_ascent = h + yoff;
            header.box_descent = -yoff;
        }
    }
    lines.Fail("missing ENDFONT");
}

}  // namespace kanalsim
