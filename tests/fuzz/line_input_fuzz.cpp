// The number entry fed with any key sequence on the headless backend, into
// the real character grid. Three bytes choose the place and the options;
// each further byte is one key (printable characters, Enter, Backspace,
// Esc, Tab, F-keys, arrows, stray control codes and CP437 letters).
// Properties: the entry ends on the first Enter and takes no key after it,
// or ends with the keys; it takes exactly the characters of a number, as
// pressed, within its cells; no pixel outside its cells changes; after
// Enter its cells are blank; the value is the text read as a float
// (strtof), clamped to the largest float.

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/char_grid.h"
#include "draw/font_set.h"
#include "draw/line_input.h"
#include "fuzz_check.h"
#include "platform/headless/headless_backend.h"
#include "platform/wait_for_key.h"

namespace kanalsim {
namespace {

using fuzz::Check;

Key KeyOf(std::uint8_t b) {
    if (b >= 0x20 && b < 0x7F) return key::Char(static_cast<char>(b));
    switch (b) {
        case 0x0D: case 0x0A: return key::Char(key::kEnter);
        case 0x08: case 0x7F: return key::Char(key::kBackspace);
        case 0x1B: return key::Char(key::kEscape);
        case 0x09: return key::Char(key::kTab);
        case 0x00: return key::Extended(key::kLeft);
        case 0x0E: return key::Extended(key::kRight);
        case 0x0F: return key::Extended(key::kUp);
        case 0x10: return key::Extended(key::kDown);
        case 0x11: return key::Extended(key::kHome);
        case 0x12: return key::Extended(key::kEnd);
        case 0x13: return key::Extended(key::kDelete);
        default: break;
    }
    if (b >= 0x01 && b <= 0x0C) return key::FunctionKey(b);  // F1..F12 but for 8, 9, 10
    return key::Char(static_cast<char>(b));                 // other control codes, CP437 letters
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What the entry should hold and show: its text, and each of its cells as
// last written (nothing: the cell was never written).
struct Model {
    std::size_t capacity = 0;
    std::string text;
    std::vector<std::optional<std::uint8_t>> cells;

    void Press(char typed) {
        if (typed == key::kBackspace) {
            if (text.empty()) return;
            text.pop_back();
            cells[text.size()] = ' ';
            return;
        }
        if (text.size() >= capacity) return;
        char stored = 0;
        if (IsDigit(typed)) stored = typed;
        if ((typed == '.' || typed == ',') && text.find('.') == std::string::npos) stored = '.';
        if ((typed == '-' || typed == '+') && text.empty()) stored = typed;
        if (stored == 0) return;
        cells[text.size()] = static_cast<std::uint8_t>(typed);
        text += stored;
    }
};

float ExpectedValue(const std::string& text) {
    if (text.empty()) return 0;
    const float value = std::strtof(text.c_str(), nullptr);
    const float largest = std::numeric_limits<float>::max();
    if (std::isinf(value)) return std::copysign(largest, value);
    return value;
}

std::string Shown(float v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
    return buffer;
}

const BitmapFont* Font() {
    static const FontSet fonts = FontSet::LoadEmbedded();
    return fonts.Adapter8x16();
}

// A picture with every colour in every cell, so any write shows.
void FillPattern(Framebuffer& pixels) {
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) pixels.Set(x, y, (x * 5 + y * 3 + x / 8) & 15);
}

}  // namespace
}  // namespace kanalsim

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");  // strtof reads "." as the point
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kanalsim;
    if (size < 3) return 0;
    // Rows 0..31 and columns 0..81: beyond the grid, the entry clamps.
    const int asked_row = data[0] % 32;
    const int asked_column = data[1] % 82;
    LineInputOptions options;
    options.prompt = (data[2] & 1) != 0;
    options.max_chars = (data[2] >> 1) % 20;  // 0: to the end of the row
    const int colour = data[2] >> 4;

    KeyScript script;
    std::vector<Key> keys;
    for (std::size_t i = 3; i < size; ++i) {
        keys.push_back(KeyOf(data[i]));
        script.Add({ScriptItem::Kind::Press, keys.back(), {}, 0});
    }

    const int row = std::min(std::max(asked_row, 1), kGridRows);
    const int column = std::min(std::max(asked_column, 1), kGridColumns);
    const int first = options.prompt ? column + 1 : column;
    int capacity = std::max(0, kGridColumns - first + 1);
    if (options.max_chars > 0) capacity = std::min(capacity, options.max_chars);

    HeadlessBackend backend(std::move(script));
    static const Framebuffer* const before = [] {
        auto* pattern = new Framebuffer;
        FillPattern(*pattern);
        return pattern;
    }();
    backend.pixels() = *before;
    CharGrid grid(backend.pixels(), Font());
    grid.SetColour(colour);

    Model model;
    model.capacity = static_cast<std::size_t>(capacity);
    model.cells.resize(model.capacity);
    std::optional<std::size_t> enter;
    for (std::size_t i = 0; i < keys.size() && !enter; ++i) {
        if (key::IsExtended(keys[i])) continue;
        if (keys[i][0] == key::kEnter)
            enter = i;
        else
            model.Press(keys[i][0]);
    }

    std::optional<LineInputResult> result;
    try {
        result = ReadNumber(backend, grid, asked_row, asked_column, options);
    } catch (const InputEnded&) {
    }
    Check(result.has_value() == enter.has_value(),
          enter ? "the entry did not end on Enter" : "the entry ended without Enter");

    std::optional<std::uint8_t> prompt_cell;
    if (options.prompt) prompt_cell = '?';
    if (result) {
        std::size_t rest = 0;
        try {
            for (;;) {
                WaitForKey(backend);
                ++rest;
            }
        } catch (const InputEnded&) {
        }
        Check(rest == keys.size() - *enter - 1,
              "the entry took keys after Enter: " + std::to_string(rest) + " left of " +
                  std::to_string(keys.size() - *enter - 1));
        Check(result->text == model.text, "text \"" + result->text + "\", expected \"" + model.text + "\"");
        const float expected = ExpectedValue(model.text);
        const bool same = result->value == expected &&
                          (expected == 0 || std::signbit(result->value) == std::signbit(expected));
        Check(same, "\"" + model.text + "\" gave " + Shown(result->value) + ", strtof " + Shown(expected));
        // Enter blanks the prompt and every typed cell.
        if (options.prompt) prompt_cell = ' ';
        for (std::size_t i = 0; i < model.text.size(); ++i) model.cells[i] = ' ';
    }

    // The picture expected: the one before, with the entry's cells as the
    // model says. Pixels outside the cells are looked at first, for a
    // clearer report.
    const auto expected = std::make_unique<Framebuffer>(*before);
    CharGrid reference(*expected, Font());
    reference.SetColour(colour);
    if (prompt_cell) reference.WriteCell(row, column, *prompt_cell);
    for (std::size_t i = 0; i < model.cells.size(); ++i)
        if (model.cells[i]) reference.WriteCell(row, first + static_cast<int>(i), *model.cells[i]);
    const Framebuffer& after = backend.pixels();
    if (std::memcmp(expected->Data(), after.Data(), kScreenWidth * kScreenHeight) == 0) return 0;
    const int left = 8 * (column - 1);
    const int right = std::max(8 * (first - 1 + capacity), left + 8);  // one past the last cell
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool inside = y / 16 == row - 1 && x >= left && x < right;
            if (!inside && after.At(x, y) != before->At(x, y))
                fuzz::Fault("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the entry's cells changed");
        }
    }
    fuzz::Fault("the entry's cells do not show \"" + model.text + "\" as typed" + (result ? " and blanked" : ""));
    return 0;
}
