// A learner hammering keys: a seeded stream of letters, digits, typed
// numbers (zero, negative, huge, malformed), Enter, Backspace, function
// keys and arrows drives the whole program. It must never crash, hang or
// end on its own accord before the keys run out, and every run of a seed
// is the same run. KANALSIM_SOAK_KEYS and KANALSIM_SOAK_SEED choose the
// length and the seed (README: the long run).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "support/shell_fixture.h"

namespace kanalsim {
namespace {

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// One keystroke or a typed number ended by Enter, as a key script.
std::string NextInput(std::mt19937& random) {
    static const char* const kKeys[] = {
        "u", "s", "f", "n", "p", "j", "o", "m", "v", "a", "x", "c", "w", "J", "N", "S", "1", "2", "3", "4", "5",
        "6", "7", "8", "9", "0", "<Enter>", "<Enter>", "<Enter>", "<Backspace>", "<Esc>", "<F1>", "<F2>", "<F5>",
        "<F10>", "<F10>", "<Left>", "<Right>", "<Up>", "<Tab>", " ", "."};
    static const char* const kNumbers[] = {"0", "-3", "20", "3.5", "1e9", "99999999999999999999", "1..2", "-",
                                           ".", "2,2", "--5", "0.000001", "10", "100", "1000", "7"};
    // Now and then the way into a circuit or a page, so that random keys
    // reach every screen and not only the menus.
    static const char* const kWays[] = {"sn1", "sp2", "sn<Right>3", "sp<Right>5", "sn4", "sn6", "sp7",
                                        "sn8", "sp9", "sn<Right>2", "sp<Right>6", "us", "umv", "uma", "fc"};
    std::uniform_int_distribution<int> kind(0, 19);
    const int k = kind(random);
    if (k < 2) {
        std::uniform_int_distribution<std::size_t> pick(0, std::size(kWays) - 1);
        return kWays[pick(random)];
    }
    if (k < 4) return "j";
    if (k < 5) return "o";
    if (k < 13) {
        std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
        return kKeys[pick(random)];
    }
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kNumbers) - 1);
    return std::string(kNumbers[pick(random)]) + "<Enter>";
}

std::string SoakScript(std::uint32_t seed, long inputs) {
    std::mt19937 random(seed);
    std::string script;
    for (long i = 0; i < inputs; ++i) script += NextInput(random);
    return script;
}

// Runs the program on the script; the run must end because the keys ran
// out (the exit question may end it too, which a restart then continues).
// Returns what the run did: restarts, the virtual time, the tones.
std::string Soak(std::uint32_t seed, long inputs) {
    ShellRun run(SoakScript(seed, inputs));
    std::string trace;
    for (;;) {
        try {
            RunScreens(run.program, ScreenId::MainMenu);
        } catch (const InputEnded&) {
            break;
        }
        // The learner ended the program: start it again on the rest.
        StartUp(run.program);
        trace += "restart;";
    }
    return trace + std::to_string(run.backend.Now()) + "\n" + run.backend.ToneLog();
}

TEST(Soak, RandomKeysDriveEveryScreenWithoutACrashOrAHang) {
    const long inputs = FromEnvironment("KANALSIM_SOAK_KEYS", 20000);
    const auto seed = static_cast<std::uint32_t>(FromEnvironment("KANALSIM_SOAK_SEED", 20261223));
    std::string run;
    EXPECT_NO_THROW(run = Soak(seed, inputs)) << "seed " << seed << ", " << inputs << " inputs";
    // The keys reached the calculator's results and the signal views, not
    // just the menus: the result menu beeps, the views end with their cue.
    EXPECT_NE(run.find("beep"), std::string::npos) << "seed " << seed << ": no result menu";
    EXPECT_NE(run.find("523 5\n784 5\n"), std::string::npos) << "seed " << seed << ": no signal views";
}

TEST(Soak, ASeedGivesTheSameRunEachTime) {
    EXPECT_EQ(Soak(7, 3000), Soak(7, 3000));
}

}  // namespace
}  // namespace kanalsim
