// kanalsim-headless asks the loader for no SDL library, which kanalsim
// needs: that is what makes it quicker to start.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/run_kanalsim.h"

namespace kanalsim {
namespace {

// The libraries a binary asks the loader for, one NEEDED line each.
std::string NeededLibraries(const char* binary) {
    std::string needed;
    FILE* pipe = popen((std::string("readelf -d ") + binary + " 2>&1").c_str(), "r");
    if (!pipe) return needed;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), line.size(), pipe))
        if (std::string(line.data()).find("(NEEDED)") != std::string::npos) needed += line.data();
    pclose(pipe);
    return needed;
}

TEST(HeadlessBinary, LoadsNoSdl) {
    const std::string windowed = NeededLibraries(BinaryOf(Build::Windowed));
    const std::string headless = NeededLibraries(BinaryOf(Build::Headless));
    ASSERT_NE(windowed.find("libSDL2"), std::string::npos) << "readelf shows no SDL in kanalsim:\n" << windowed;
    ASSERT_NE(headless.find("libc."), std::string::npos) << "readelf read nothing:\n" << headless;
    EXPECT_EQ(headless.find("SDL"), std::string::npos) << headless;
}

}  // namespace
}  // namespace kanalsim
