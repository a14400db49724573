// The headless backend: script keys pressed one at a time, screenshots at
// key reads, a virtual clock for waits and tones, and the two ends of a
// run (script used up, time limit passed).

#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/image/png.h"
#include "support/case_name.h"
#include "support/probe.h"
#include "support/shell_fixture.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

// Shows how many keys the backend has handed over but the program not yet
// read.
class ObservedBackend : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    using Platform::QueuedKeys;
};

constexpr int kPollLimit = 100000;

// Polls without waiting, as a busy key loop does; "" if no key comes.
Key NextKey(Platform& p) {
    for (int i = 0; i < kPollLimit; ++i) {
        Key k = p.ReadKey();
        if (!k.empty()) return k;
    }
    return {};
}

// What a screen does to throw away typed-ahead keys.
std::string DrainWaitingKeys(Platform& p, std::size_t limit) {
    std::string drained;
    while (drained.size() < limit && p.KeyWaiting()) drained += p.ReadKey();
    return drained;
}

TEST(Headless, KeysArriveOneAtATime) {
    ObservedBackend p(ParseKeyScript("abcdef"));
    ASSERT_TRUE(p.KeyWaiting());
    EXPECT_EQ(p.QueuedKeys(), 1u);
    p.Wait(5);
    EXPECT_EQ(p.QueuedKeys(), 1u) << "waiting lets no more keys pile up";
    EXPECT_EQ(NextKey(p), "a");
}

// A screen that discards waiting keys must not swallow the script: the key
// after the one it discards arrives only once it has found none waiting.
TEST(Headless, DrainingWaitingKeysTakesExactlyOne) {
    HeadlessBackend p(ParseKeyScript("abcdef"));
    ASSERT_TRUE(p.KeyWaiting());
    EXPECT_EQ(DrainWaitingKeys(p, 5), "a");
    EXPECT_EQ(NextKey(p), "b");
}

TEST(Headless, TypeAppendsToTheScript) {
    HeadlessBackend p(ParseKeyScript("x"));
    p.Type("<Enter><F2>");
    EXPECT_EQ(NextKey(p), "x");
    EXPECT_EQ(NextKey(p), key::Char(key::kEnter));
    EXPECT_EQ(NextKey(p), key::FunctionKey(2));
}

void FillScreen(Platform& p, int colour) { p.pixels().Fill(colour); }

TEST(Headless, AShotShowsWhatWasDrawnBeforeTheNextKeyRead) {
    TempDir dir;
    const std::string shot = dir.File("shot.png");
    HeadlessBackend p(ParseKeyScript("a<shot " + shot + ">b"));
    ASSERT_EQ(NextKey(p), "a");

    FillScreen(p, 1);
    p.Wait(1);
    p.Tone(440, 2);
    EXPECT_FALSE(std::filesystem::exists(shot)) << "shots wait for a key read";
    EXPECT_TRUE(p.ShotsWritten().empty());

    FillScreen(p, 2);
    EXPECT_EQ(NextKey(p), "b");
    EXPECT_EQ(p.ShotsWritten(), std::vector<std::string>{shot});
    ASSERT_TRUE(std::filesystem::exists(shot));
    const RgbImage image = ReadPng(shot);
    EXPECT_EQ(image.At(0, 0), (Rgb{0x00, 0xAA, 0x00}));
    EXPECT_EQ(image.At(kScreenWidth - 1, kScreenHeight - 1), (Rgb{0x00, 0xAA, 0x00}));
}

TEST(Headless, AShotWaitsUntilTheKeyBeforeItIsRead) {
    TempDir dir;
    const std::string shot = dir.File("end.png");
    HeadlessBackend p(ParseKeyScript("a<shot " + shot + ">"));
    ASSERT_TRUE(p.KeyWaiting());
    FillScreen(p, 4);
    EXPECT_EQ(p.ReadKey(), "a");
    EXPECT_FALSE(std::filesystem::exists(shot)) << "taken while a key was still waiting";

    FillScreen(p, 5);
    EXPECT_THROW(p.ReadKey(), InputEnded);  // the shot at the end is still written
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(ReadPng(shot).At(320, 240), (Rgb{0xAA, 0x00, 0xAA}));
}

TEST(Headless, WaitsAdvanceTheVirtualClockExactlyAndTakeNoRealTime) {
    HeadlessBackend p;
    p.Wait(0.3);
    EXPECT_DOUBLE_EQ(p.Now(), 0.3);
    p.Wait(0);
    p.Wait(-2);
    EXPECT_DOUBLE_EQ(p.Now(), 0.3);

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) p.Wait(0.2);
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - start;
    EXPECT_NEAR(p.Now(), 200.3, 1e-9);
    EXPECT_LT(real.count(), 0.5);
}

TEST(Headless, TonesAreLoggedAndTakeTheirTimeOnTheClock) {
    HeadlessBackend p;
    p.Tone(440, 9);
    p.Beep();
    p.Tone(1000, 1);
    p.Tone(300, -5);
    EXPECT_EQ(p.ToneLog(), "440 9\nbeep\n1000 1\n300 0\n");
    const double after_first = 9 / kTimerTickHz;
    const double after_beep = after_first + kBeepSeconds;
    EXPECT_DOUBLE_EQ(p.Now(), after_beep + 1 / kTimerTickHz);
    ASSERT_EQ(p.Tones().size(), 4u);
    EXPECT_DOUBLE_EQ(p.Tones()[1].at, after_first);
    EXPECT_TRUE(p.Tones()[1].beep);
    EXPECT_DOUBLE_EQ(p.Tones()[2].at, after_beep);
}

struct EndCase {
    const char* name;
    const char* script;
    int keys;  // read before the script is used up
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << '"' << c.script << "\" after " << c.keys << " keys"; }

class HeadlessInputEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(HeadlessInputEnd, PollsThrowOnceTheScriptIsUsedUpWaitsDoNot) {
    HeadlessBackend p(ParseKeyScript(GetParam().script));
    for (int i = 0; i < GetParam().keys; ++i) ASSERT_NE(NextKey(p), "") << "key " << i;
    EXPECT_NO_THROW(p.Wait(1));
    EXPECT_THROW(p.ReadKey(), InputEnded);
    EXPECT_THROW(p.KeyWaiting(), InputEnded);
    EXPECT_NO_THROW(p.Wait(1));
}

INSTANTIATE_TEST_SUITE_P(Headless, HeadlessInputEnd,
                         ::testing::Values(EndCase{"Empty", "", 0}, EndCase{"OnlyAWait", "<wait 1>", 0},
                                           EndCase{"TwoKeys", "ab", 2},
                                           EndCase{"WaitsAfterTheLastKey", "a<wait 2><wait 1>", 1},
                                           EndCase{"OnlyF9AfterTheLastKey", "a<F9><F9>", 1}),
                         NamedCase{});

TEST(Headless, AKeyStillWaitingIsReadAfterTheScriptEnds) {
    HeadlessBackend p(ParseKeyScript("a"));
    ASSERT_TRUE(p.KeyWaiting());
    p.Wait(1);
    EXPECT_EQ(p.ReadKey(), "a");
    EXPECT_THROW(p.ReadKey(), InputEnded);
}

TEST(Headless, AScriptedWaitDelaysTheNextKeyOnTheClock) {
    HeadlessBackend p(ParseKeyScript("a<wait 0.3>b"));
    ASSERT_EQ(NextKey(p), "a");
    p.Wait(0.25);
    EXPECT_EQ(p.ReadKey(), "");
    EXPECT_FALSE(p.KeyWaiting());
    p.Wait(0.1);
    EXPECT_EQ(p.ReadKey(), "b");
    EXPECT_DOUBLE_EQ(p.Now(), 0.35) << "the key should not have cost time of its own";
}

// Counts from the key before: a program that was busy longer gets the key
// at once.
TEST(Headless, AScriptedWaitCountsFromTheKeyBefore) {
    HeadlessBackend p(ParseKeyScript("a<wait 0.3>b"));
    ASSERT_EQ(NextKey(p), "a");
    p.Wait(2);
    EXPECT_EQ(p.ReadKey(), "b");
    EXPECT_DOUBLE_EQ(p.Now(), 2.0);
}

double SpinUntilKey(Platform& p) {
    for (int i = 0; i < kPollLimit && !p.KeyWaiting(); ++i) {
    }
    return p.Now();
}

TEST(Headless, ALoopSpinningOnKeyWaitingStillReachesADelayedKey) {
    HeadlessBackend p(ParseKeyScript("<wait 0.3>a<wait 0.3><wait 0.2>b"));
    EXPECT_DOUBLE_EQ(SpinUntilKey(p), 0.3);
    EXPECT_EQ(p.ReadKey(), "a");
    EXPECT_DOUBLE_EQ(SpinUntilKey(p), 0.8);
    EXPECT_EQ(p.ReadKey(), "b");
}

// Gives up after 1000 s so a missing limit fails the test instead of hanging it.
void WaitALongTime(Platform& p) {
    for (int i = 0; i < 1000; ++i) p.Wait(1);
}

TEST(Headless, TheTimeLimitStopsARunThatOnlyWaits) {
    HeadlessBackend idle;
    idle.SetTimeLimit(10);
    EXPECT_THROW(WaitALongTime(idle), HeadlessTimeLimit);

    HeadlessBackend unread(ParseKeyScript("abc"));  // keys the program never reads
    unread.SetTimeLimit(10);
    EXPECT_THROW(WaitALongTime(unread), HeadlessTimeLimit);

    HeadlessBackend playing;
    playing.SetTimeLimit(1);
    EXPECT_THROW(playing.Tone(440, 100), HeadlessTimeLimit);
}

// The limit is for a run lost in waits: a long script whose keys the
// program reads one by one may run far longer on the virtual clock.
TEST(Headless, TheTimeLimitCountsFromTheLastKeyTaken) {
    HeadlessBackend p(ParseKeyScript(std::string(50, 'x')));
    p.SetTimeLimit(10);
    for (int i = 0; i < 50; ++i) {
        p.Wait(9);
        ASSERT_EQ(NextKey(p), "x") << "key " << i;
    }
    EXPECT_DOUBLE_EQ(p.Now(), 450);
    p.Wait(9);
    EXPECT_THROW(p.Wait(2), HeadlessTimeLimit) << "11 s since the last key";
}

// A <wait> as long as the limit presses its key at the limit, and the
// program takes it a moment later, at the end of the pause it is in: no run
// lost in waits. The count starts again at the press, so a key the program
// never takes still stops the run, one limit after it came.
TEST(Headless, TheTimeLimitCountsAgainFromAKeyPressed) {
    HeadlessBackend p(ParseKeyScript("a<wait 10>b"));
    p.SetTimeLimit(10);
    ASSERT_EQ(NextKey(p), "a");
    Key key;
    while ((key = p.ReadKey()).empty()) p.Wait(0.3);  // a key loop with a pause, as the screens have
    EXPECT_EQ(key, "b");
    EXPECT_GT(p.Now(), 10);

    HeadlessBackend unread(ParseKeyScript("<wait 5>a"));
    unread.SetTimeLimit(10);
    EXPECT_THROW(WaitALongTime(unread), HeadlessTimeLimit);
    EXPECT_DOUBLE_EQ(unread.Now(), 16) << "pressed at 5, so the first second past 15 stops it";
}

}  // namespace
}  // namespace kanalsim

namespace kanalsim {
namespace {

TEST(Headless, OnlyATimedKeyIsPressedWhileTheProgramWaits) {
    HeadlessBackend untimed(ParseKeyScript("a"));
    untimed.ArmTrap(TrapKey::F1);  // arming alone makes no key arrive
    untimed.Wait(1.0);
    untimed.ServeTraps();
    EXPECT_EQ(untimed.ReadKey(), "a");  // the first poll presses it

    HeadlessBackend timed(ParseKeyScript("<wait 0.5><F1>"));
    double caught_at = -1;
    timed.ArmTrap(TrapKey::F1);
    timed.SetTrapHandler(TrapKey::F1, [&] { caught_at = timed.Now(); });
    timed.Wait(1.0);
    EXPECT_DOUBLE_EQ(caught_at, 0.5);
}

// F9 saves the netlist in the window and never reaches the program there;
// a script may hold it, and here it passes unseen: the keys around it come
// as they would without it, at their times.
TEST(Headless, F9NeverReachesTheProgram) {
    const struct {
        const char* script;
        std::vector<Key> keys;
        double last_at;  // virtual time when the last key came
    } cases[] = {
        {"a<F9>b", {"a", "b"}, 0},
        {"<F9><F9>a<F9>", {"a"}, 0},
        {"a<wait 0.3><F9>b", {"a", "b"}, 0.3},
        {"a<F9><wait 0.3>b", {"a", "b"}, 0.3},
        {"<F8><F9><F10>", {key::FunctionKey(8), key::FunctionKey(10)}, 0},
    };
    for (const auto& c : cases) {
        HeadlessBackend p(ParseKeyScript(c.script));
        std::vector<Key> keys;
        for (;;) {
            while (!p.KeyWaiting()) p.Wait(0.05);
            keys.push_back(p.ReadKey());
            if (keys.size() == c.keys.size()) break;
        }
        EXPECT_EQ(keys, c.keys) << c.script;
        EXPECT_NEAR(p.Now(), c.last_at, 0.05 + 1e-9) << c.script;
        EXPECT_THROW(NextKey(p), InputEnded) << c.script;
    }
}

// A type page leaves on the first key once it is drawn ("n" is taken up
// while it draws): on F9 it stays.
TEST(Headless, F9LeavesThePictureAsItIs) {
    ShellRun without("usn");
    without.RunToEnd();
    ShellRun with("usn<F9>");
    with.RunToEnd();
    ShellRun other("usnx");
    other.RunToEnd();
    EXPECT_TRUE(with.pixels() == without.pixels());
    EXPECT_EQ(with.backend.ToneLog(), without.backend.ToneLog());
    EXPECT_FALSE(other.pixels() == without.pixels()) << "any other key leaves the page";
}

}  // namespace
}  // namespace kanalsim
