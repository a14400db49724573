#pragma once
// Screen tests against reviewed pictures in tests/golden/<name>.png.
//
// A missing golden is written from the run and the check fails until it
// has been looked at and committed. A mismatch writes <name>.actual.png and
// <name>.diff.png (the differing pixels in magenta on a dimmed copy of the
// golden) beside the golden; both are ignored by git.
//
// KANALSIM_UPDATE_GOLDENS=1 regenerates instead: a golden that differs is
// replaced by the run's picture (the diff picture stays to look at), the
// check passes and names what changed on stderr.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/display.h"

namespace kanalsim {

std::filesystem::path DefaultGoldenDir();

::testing::AssertionResult MatchesGolden(const Display& display, const std::string& name,
                                         const std::filesystem::path& dir = DefaultGoldenDir());

}  // namespace kanalsim
