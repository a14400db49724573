#include "draw/line_input.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "draw/char_grid.h"
#include "platform/platform.h"
#include "platform/wait_for_key.h"

namespace kanalsim {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The entry as typed so far; knows which characters it may take.
class NumberText {
public:
    explicit NumberText(std::size_t capacity) : capacity_(capacity) {}

    // The character to store for a typed one, or 0 when it is not taken.
    char Accept(char typed) const {
        if (text_.size() >= capacity_) return 0;
        if (IsDigit(typed)) return typed;
        if ((typed == '.' || typed == ',') && text_.find('.') == std::string::npos) return '.';
        if ((typed == '-' || typed == '+') && text_.empty()) return typed;
        return 0;
    }
    void Add(char c) { text_ += c; }
    void RemoveLast() { text_.pop_back(); }
    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }
    std::size_t Size() const { return text_.size(); }

private:
    std::size_t capacity_;
    std::string text_;
};

// Sign, digits, at most one point, rounded once to the nearest float:
// summing the digits in a double rounds on the way and can land on the
// wrong side of a float's halfway point ("3366.33557128906251"). The
// program keeps the C locale, so "." is the point for strtof.
float ParseNumber(const std::string& text) {
    const float value = std::strtof(text.c_str(), nullptr);
    if (value == 0) return 0.0f;  // "-0" and "-" are 0 as well
    const float largest = std::numeric_limits<float>::max();
    return std::clamp(value, -largest, largest);
}

}  // namespace

LineInputResult ReadNumber(Platform& platform, CharGrid& grid, int row, int column,
                           const LineInputOptions& options) {
    row = std::clamp(row, 1, kGridRows);
    column = std::clamp(column, 1, kGridColumns);
    const int first = options.prompt ? column + 1 : column;
    int capacity = std::max(0, kGridColumns - first + 1);
    if (options.max_chars > 0) capacity = std::min(capacity, options.max_chars);
    if (options.prompt) grid.WriteCell(row, column, '?');

    NumberText entry(static_cast<std::size_t>(capacity));
    auto cell_of = [first](std::size_t index) { return first + static_cast<int>(index); };
    for (;;) {
        const Key k = WaitForKey(platform);
        if (key::IsExtended(k) || k.size() != 1) continue;
        const char typed = k[0];
        if (typed == key::kEnter) break;
        if (typed == key::kBackspace) {
            if (entry.Empty()) continue;
            entry.RemoveLast();
            grid.WriteCell(row, cell_of(entry.Size()), ' ');
            continue;
        }
        const char stored = entry.Accept(typed);
        if (stored == 0) continue;
        // The cell shows the key as pressed ("," stays ","); the text keeps ".".
        grid.WriteCell(row, cell_of(entry.Size()), static_cast<std::uint8_t>(typed));
        entry.Add(stored);
    }

    if (options.prompt) grid.WriteCell(row, column, ' ');
    for (std::size_t i = 0; i < entry.Size(); ++i) grid.WriteCell(row, cell_of(i), ' ');
    return {ParseNumber(entry.Text()), entry.Text()};
}

}  // namespace kanalsim
