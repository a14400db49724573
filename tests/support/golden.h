#pragma once
// Screen tests against reviewed pictures in tests/golden/<name>.png.
//
// A missing golden is written from the run and the check fails until it
// has been looked at and committed. A mismatch writes <name>.actual.png
// beside the golden (ignored by git) to compare with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/display.h"

namespace kanalsim {

std::filesystem::path GoldenPath(const std::string& name);
std::filesystem::path ActualPath(const std::string& name);

::testing::AssertionResult MatchesGolden(const Display& display, const std::string& name);

}  // namespace kanalsim
