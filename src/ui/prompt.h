#pragma once
// Blinking prompts: screens never block on a key. They run a short pass of
// steps (read a key if one is waiting, show a mark, wait, erase it, ...)
// and repeat it until a pass read a key; that pass is completed first.

#include <functional>
#include <initializer_list>
#include <string_view>

#include "draw/text.h"
#include "platform/keys.h"

namespace kanalsim {

struct Program;

struct PromptStep {
    enum class Kind { Read, Show, Wait };
    Kind kind = Kind::Read;
    std::string_view text;  // Show
    int colour = 0;         // Show
    double seconds = 0;     // Wait
};

inline PromptStep ReadStep() { return {PromptStep::Kind::Read, {}, 0, 0}; }
inline PromptStep ShowStep(std::string_view text, int colour) { return {PromptStep::Kind::Show, text, colour, 0}; }
inline PromptStep WaitStep(double seconds) { return {PromptStep::Kind::Wait, {}, 0, seconds}; }

// Where the marks are drawn (TextOut arguments).
struct PromptPlace {
    int y, x;
    FontId font;
    int mode;
};

// `on_read` sees the key as soon as a pass has read it, before the pass is
// completed.
Key BlinkUntilKey(Program& program, const PromptPlace& place, std::initializer_list<PromptStep> pass,
                  const std::function<void(const Key&)>& on_read = {});

}  // namespace kanalsim
