#pragma once
// A circuit screen run on the headless backend for calculator tests: the
// circuit, variant and channel set as the overview sets them, the key
// script typed from the first field on.

#include <optional>
#include <string>
#include <string_view>

#include "support/shell_fixture.h"

namespace kanalsim {

struct CircuitRun {
    CircuitRun(int circuit, std::string_view channel, std::string_view script, int variant = 0);

    // Runs the circuit screen once: the screen it returns, or nothing when
    // the script ran out while it waited for a key.
    std::optional<ScreenId> Run();
    // Runs the screen loop from the circuit screen until `until`.
    ScreenId RunUntil(ScreenId until);

    const Framebuffer& px() const { return run.pixels(); }
    const ColourScheme& colours() const { return run.program.colours; }
    const DesignRecord& record() const { return run.program.learner.record; }

    ShellRun run;
};

// The values typed one field after the other, each ended by Enter ("" is
// Enter alone).
std::string Fields(std::initializer_list<std::string_view> values);

}  // namespace kanalsim
