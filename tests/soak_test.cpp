// A learner hammering keys: a seeded stream of letters, digits, typed
// numbers (zero, negative, huge, malformed), Enter, Backspace, function
// keys, arrows and worked examples drives the whole program. It must never
// crash, hang or end on its own accord before the keys run out, its stack
// and heap must stay flat, and every run of a seed is the same run.
// KANALSIM_SOAK_KEYS (keys pressed) and KANALSIM_SOAK_SEED choose the
// length and the seed (docs/testing.md: the long run).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "support/drawn_texts.h"
#include "support/heap_bytes.h"
#include "support/sampling_backend.h"
#include "support/shell_fixture.h"
#include "support/typed_design.h"

namespace kanalsim {
namespace {

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// The worked examples typed into their circuits, calculated ("j") and
// shown in both signal views ("o"): random keys then act on the deepest
// screens too, not only on what random keys find on their own.
std::vector<std::string> WorkedExamples() {
    const struct {
        const char* way;
        Design design;
    } examples[] = {{"sn1", Design::Source}, {"sp<Right>2", Design::DrainDivider}, {"sn3", Design::Gate},
                    {"sp<Right>6", Design::GateDivider}, {"sn9", Design::GateEnhancement}};
    std::vector<std::string> keys;
    for (const auto& e : examples) {
        Typed typed;
        typed.polarity = e.way[1] == 'n' ? "n" : "p";
        if (e.design == Design::GateDivider || e.design == Design::GateEnhancement) typed.URs = 2;
        if (e.design == Design::GateEnhancement) typed.S = 25;
        keys.push_back(e.way + KeysOf(e.design, typed) + "jo");
    }
    return keys;
}

// One keystroke, a typed number ended by Enter, or a way into a screen, as
// a key script.
std::string NextInput(std::mt19937& random) {
    static const char* const kKeys[] = {
        "u", "s", "f", "n", "p", "j", "o", "m", "v", "a", "x", "c", "w", "J", "N", "S", "1", "2", "3", "4", "5",
        "6", "7", "8", "9", "0", "<Enter>", "<Enter>", "<Enter>", "<Backspace>", "<Esc>", "<F1>", "<F2>", "<F5>",
        "<F10>", "<F10>", "<F8>", "<Left>", "<Right>", "<Up>", "<Tab>", " ", "."};
    static const char* const kNumbers[] = {"0", "-3", "20", "3.5", "1e9", "99999999999999999999", "1..2", "-",
                                           ".", "2,2", "--5", "0.000001", "10", "100", "1000", "7"};
    // Now and then the way into a circuit or a page, so that random keys
    // reach every screen and not only the menus.
    static const char* const kWays[] = {"sn1", "sp2", "sn<Right>3", "sp<Right>5", "sn4", "sn6", "sp7",
                                        "sn8", "sp9", "sn<Right>2", "sp<Right>6", "us", "umv", "uma", "fc"};
    static const std::vector<std::string> kExamples = WorkedExamples();
    std::uniform_int_distribution<int> kind(0, 39);
    const int k = kind(random);
    if (k < 4) {
        std::uniform_int_distribution<std::size_t> pick(0, std::size(kWays) - 1);
        return kWays[pick(random)];
    }
    if (k < 5) {
        std::uniform_int_distribution<std::size_t> pick(0, kExamples.size() - 1);
        return kExamples[pick(random)];
    }
    if (k < 9) return "j";
    if (k < 11) return "o";
    if (k < 27) {
        std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
        return kKeys[pick(random)];
    }
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kNumbers) - 1);
    return std::string(kNumbers[pick(random)]) + "<Enter>";
}

// A simulator that answers at once, the same every run: mostly an
// operating point and a first-order sweep, now and then each failure.
class SoakSimulator : public Simulator {
public:
    explicit SoakSimulator(long& runs) : runs_(runs) {}
    void Start(const std::string&) override { ++runs_; }
    std::optional<SimulationResult> Poll(double) override {
        SimulationResult r;
        if (runs_ % 7 == 0) {
            r.status = SimulationStatus::Failed;
            r.message = "ngspice: Fehler";
            return r;
        }
        if (runs_ % 11 == 0) {
            r.status = SimulationStatus::TimedOut;
            r.message = "abgebrochen";
            return r;
        }
        r.status = SimulationStatus::Done;
        r.simulator = "soak";
        r.operatingPoint = {{"drain", 10}, {"source", 3}, {"gate", 0}, {"ub", 20}, {"vid#branch", 0.002}};
        for (int k = 0; k <= 4 * 181; ++k) {
            const double hz = 10 * std::pow(10.0, k / 181.0), x = hz / 20;
            // −14 · jx / (1 + jx)
            r.sweep.push_back({hz, -14 * x * x / (1 + x * x), -14 * x / (1 + x * x)});
        }
        return r;
    }
    void Cancel() override {}

private:
    long& runs_;
};

// The learner at the keyboard. Keys are made as they are pressed, a few at
// a time: a script of a million keys held whole would dwarf what the gauge
// looks for. As with a script, the next key comes when the program looks
// for one and none is waiting, and the first look after the program took
// a key finds none. In the first tenth of the run the learner now and then
// ends the program (one exit question in ten goes to the random keys),
// so ending and starting again are soaked too; after that the program
// stays open to the end, as if left open for a day, so that whatever a
// visit leaves on the stack or the heap piles up where the gauge looks.
class SoakLearner : public SamplingBackend {
public:
    SoakLearner(std::uint32_t seed, long keys) : SamplingBackend(keys), random_(seed), keys_(keys) {}

    long KeysPressed() const { return pressed_; }
    long ExitQuestions() const { return exit_questions_; }

protected:
    void PumpEvents(bool key_poll) override {
        SamplingBackend::PumpEvents(key_poll);
        const bool hold = held_ && QueuedKeys() == 0;
        if (hold) held_ = false;
        if (hold || !key_poll || QueuedKeys() > 0 || pressed_ >= keys_) return;
        ++pressed_;
        if (exit_asked_) {
            exit_asked_ = false;
            if (pressed_ > keys_ / 10 || std::uniform_int_distribution<int>(0, 9)(random_) != 0) {
                PushKey("n");
                return;
            }
        }
        if (next_ == input_.size()) {
            input_ = ParseKeyScript(NextInput(random_));
            next_ = 0;
        }
        PushKey(input_[next_++].key);
    }
    bool InputExhausted() const override { return pressed_ >= keys_; }
    void OnKeyTaken() override {
        held_ = true;
        SamplingBackend::OnKeyTaken();
    }
    // The exit question opens with F5, A4 and C6.
    void PlayTone(int hz, int ticks) override {
        SamplingBackend::PlayTone(hz, ticks);
        const int tone = hz * 16 + ticks;
        exit_asked_ = tone == 1046 * 16 + 5 && tones_[0] == 698 * 16 + 3 && tones_[1] == 440 * 16 + 3;
        if (exit_asked_) ++exit_questions_;
        tones_[0] = tones_[1];
        tones_[1] = tone;
    }

private:
    std::mt19937 random_;
    long keys_;
    long pressed_ = 0;
    KeyScript input_;  // the input being typed
    std::size_t next_ = 0;
    bool held_ = false;
    bool exit_asked_ = false;
    long exit_questions_ = 0;
    int tones_[2] = {};  // the two tones before the last, as hz * 16 + ticks
};

// The growth a run may show from the first half to the second. A flat
// run's halves peak within a few dozen bytes of the same stack depth
// (about 2 KB at a key read: every screen is visited in both halves) and
// within about a hundred bytes of heap (string and queue capacity reaching a new high now and
// then). A fault that grows per key or per visit adds far more over half
// a run: 8 KB is a leak of a third of a byte a key over 25,000 keys; a
// screen that runs the next one instead of returning it nests some 200
// bytes of stack per visit, 4 KB after twenty visits.
constexpr GrowthMargin kFlat{4096, 8192};

struct SoakResult {
    std::string trace;  // restarts, the virtual time, keys read, tones
    long restarts = 0;
    long exit_questions = 0;
    long keys_pressed = 0;
    long keys_read = 0;
    long beeps = 0;
    long view_cues = 0;
    long simulations = 0;
    long texts_drawn = 0;
    long wrong_texts = 0;
    std::string first_wrong_text;  // the first text with a character its font has no glyph for
    std::vector<KeySample> peaks;
};

// Runs the program on the learner's keys; the run must end because the
// keys ran out (the exit question may end it too, which a restart then
// continues).
SoakResult Soak(std::uint32_t seed, long keys) {
    // On the heap: the picture alone is 300 KB, and the stack depth should
    // be the program's.
    const auto owned_learner = std::make_unique<SoakLearner>(seed, keys);
    const auto owned_program = std::make_unique<Program>(*owned_learner, TestFonts());
    SoakLearner& learner = *owned_learner;
    Program& program = *owned_program;
    SoakResult result;
    learner.SetSimulator(std::make_unique<SoakSimulator>(result.simulations));
    StartUp(program);
    learner.SetStackBase(__builtin_frame_address(0));
    // Every character drawn has a glyph in its font, whatever was typed;
    // checked as it is drawn and not kept, so the heap stays as flat as
    // without the watch. (Where the screens' texts stand is the tour's
    // check: values typed huge may run past the edge, clipped.)
    const TextWatch check = [&result](const DrawnText& t) {
        ++result.texts_drawn;
        std::string why = GlyphProblem(t.font, t.cp437);
        if (!why.empty() && result.wrong_texts++ == 0) result.first_wrong_text = why + " in \"" + Utf8FromCp437(t.cp437) + "\"";
    };
    program.text.Watch(check);
    program.grid.Watch(check);
    for (;;) {
        try {
            RunScreens(program, ScreenId::MainMenu);
        } catch (const InputEnded&) {
            break;
        }
        // The learner ended the program: start it again on the rest.
        StartUp(program);
        ++result.restarts;  // counted, not logged: a log would grow with the run
    }
    result.trace = std::to_string(result.restarts) + " " + std::to_string(learner.Now()) + " " +
                   std::to_string(learner.KeysRead()) + " " + std::to_string(learner.ToneCount()) + " " +
                   std::to_string(learner.ToneHash());
    result.exit_questions = learner.ExitQuestions();
    result.keys_pressed = learner.KeysPressed();
    result.keys_read = learner.KeysRead();
    result.beeps = learner.BeepCount();
    result.view_cues = learner.ViewCueCount();
    result.peaks = learner.Peaks();
    return result;
}

std::string Profile(const std::vector<KeySample>& peaks) {
    std::string out;
    for (std::size_t i = 0; i < peaks.size(); i += 10)
        out += std::to_string(i) + "%: stack " + std::to_string(peaks[i].stack) + ", heap " +
               std::to_string(peaks[i].heap) + "\n";
    return out;
}

TEST(Soak, RandomKeysDriveEveryScreenWithoutACrashAHangOrGrowth) {
    const long keys = FromEnvironment("KANALSIM_SOAK_KEYS", 52000);
    const auto seed = static_cast<std::uint32_t>(FromEnvironment("KANALSIM_SOAK_SEED", 20261223));
    SoakResult run;
    ASSERT_NO_THROW(run = Soak(seed, keys)) << "seed " << seed << ", " << keys << " keys";
    // The keys reached the calculator's results and the signal views, not
    // just the menus: the result menu beeps, the views open with their cue.
    EXPECT_GT(run.beeps, 0) << "seed " << seed << ": no result menu";
    EXPECT_GT(run.view_cues, 0) << "seed " << seed << ": no signal views";
    EXPECT_GT(run.simulations, 0) << "seed " << seed << ": no simulation screen";
    EXPECT_GT(run.texts_drawn, 0);
    EXPECT_EQ(run.wrong_texts, 0) << "seed " << seed << ": " << run.first_wrong_text;
    EXPECT_EQ(GrowthBetweenHalves(run.peaks, kFlat), "")
        << "seed " << seed << ", " << run.keys_read << " keys read\n" << Profile(run.peaks);
    std::cout << "[ soak     ] seed " << seed << ": " << run.keys_pressed << " keys pressed, " << run.keys_read
              << " read by the program; " << run.exit_questions << " exit questions, " << run.restarts << " restarts, " << run.beeps << " result menus, " << run.view_cues
              << " signal views, " << run.simulations << " simulations\n" << Profile(run.peaks);
}

TEST(Soak, ASeedGivesTheSameRunEachTime) {
    const SoakResult first = Soak(7, 8000);
    const SoakResult second = Soak(7, 8000);
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(first.keys_read, second.keys_read);
    EXPECT_NE(first.trace, Soak(8, 8000).trace) << "the seed chooses the run";
}

// The gauge the soak relies on: what it calls growth.
struct GrowthCase {
    const char* name;
    std::vector<long> stack, heap;  // per stretch; a missing row is all zero
    const char* grew;               // "" or what the verdict starts with
};

std::vector<KeySample> Samples(const GrowthCase& c) {
    std::vector<KeySample> samples(std::max(c.stack.size(), c.heap.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = {i < c.stack.size() ? c.stack[i] : 0, i < c.heap.size() ? c.heap[i] : 0};
    return samples;
}

TEST(SoakGauge, GrowthIsTheSecondHalfsPeakOverTheFirstsAfterTheWarmUp) {
    const GrowthMargin margin{100, 1000};
    const std::vector<long> flat(20, 5000);
    std::vector<long> rising(20), late_warm_up(20, 5000), slow(20), stepped(20, 5000);
    for (int i = 0; i < 20; ++i) {
        rising[i] = 5000 + 200 * i;
        slow[i] = 5000 + 60 * i;  // 600 over a half: within the margin
    }
    late_warm_up[0] = late_warm_up[1] = 9000;  // the warm-up is the first tenth
    for (int i = 15; i < 20; ++i) stepped[i] = 6001;
    const GrowthCase cases[] = {
        {"flat", flat, flat, ""},
        {"heap slope", flat, rising, "heap grew by 1800 bytes"},
        {"stack slope", rising, flat, "stack grew by 1800 bytes"},
        {"both", rising, rising, "stack grew"},
        {"slope within the margin", {}, slow, ""},
        {"a high warm-up", {}, late_warm_up, ""},
        {"one step just over the margin", {}, stepped, "heap grew by 1001 bytes"},
        {"falling", {}, {9000, 9000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000,
                         7000, 7000, 7000, 7000, 7000, 7000, 7000, 7000, 7000, 7000}, ""},
        {"too short", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "too short to judge"},
    };
    for (const GrowthCase& c : cases) {
        const std::string verdict = GrowthBetweenHalves(Samples(c), margin);
        if (*c.grew)
            EXPECT_EQ(verdict.rfind(c.grew, 0), 0u) << c.name << ": " << verdict;
        else
            EXPECT_EQ(verdict, "") << c.name;
    }
}

// Reads one key `depth` calls down, each call holding a frame of its own.
[[gnu::noinline]] Key ReadKeyNested(Platform& platform, int depth) {
    volatile char frame[256] = {};
    if (depth == 0) {
        for (;;)
            if (Key k = platform.ReadKey(); !k.empty()) return k;
    }
    Key k = ReadKeyNested(platform, depth - 1);
    if (frame[depth % 256] != 0) k.clear();  // a use after the call keeps the frame
    return k;
}

// The live gauge sees a stack and a heap that grow per key, and calls a
// run flat that holds the same depth and frees what it took.
TEST(SoakGauge, SeesTheStackAndTheHeapGrowPerKey) {
    const struct {
        const char* name;
        int depth_per_key;
        std::size_t bytes_per_key;
        const char* grew;
    } cases[] = {
        {"flat", 0, 0, ""},
        {"deeper each key", 1, 0, "stack grew"},
        {"a block kept each key", 0, 512, "heap grew"},
    };
    constexpr int kKeys = 200;
    for (const auto& c : cases) {
        SamplingBackend backend(kKeys);
        backend.Type(std::string(kKeys, 'a'));
        backend.SetStackBase(__builtin_frame_address(0));
        std::vector<std::unique_ptr<char[]>> kept;
        kept.reserve(kKeys);
        for (int i = 0; i < kKeys; ++i) {
            ASSERT_EQ(ReadKeyNested(backend, 2 + i * c.depth_per_key), "a") << c.name;
            if (c.bytes_per_key) kept.push_back(std::make_unique<char[]>(c.bytes_per_key));
            auto passing = std::make_unique<char[]>(4096);  // taken and freed again
            passing[0] = 1;
        }
        EXPECT_EQ(backend.KeysRead(), kKeys) << c.name;
        ASSERT_EQ(backend.Peaks().size(), static_cast<std::size_t>(SamplingBackend::kStretches)) << c.name;
        const std::string verdict = GrowthBetweenHalves(backend.Peaks(), {1024, 8192});
        if (*c.grew)
            EXPECT_EQ(verdict.rfind(c.grew, 0), 0u) << c.name << ": " << verdict;
        else
            EXPECT_EQ(verdict, "") << c.name;
    }
}

// The gauge keeps tones as counts and a hash: a run of any length holds
// the same memory, and two runs that differ in one tone differ in hash.
TEST(SoakGauge, CountsTonesWithoutKeepingThem) {
    SamplingBackend a(10), b(10);
    for (SamplingBackend* backend : {&a, &b}) {
        backend->Beep();
        backend->Tone(523, 5);
        backend->Tone(784, 5);
        backend->Tone(523, 5);
    }
    b.Tone(659, 5);
    const long before = HeapBytesInUse();
    for (int i = 0; i < 10000; ++i) a.Tone(440, 1);
    EXPECT_EQ(HeapBytesInUse(), before);
    EXPECT_EQ(a.Tones().size(), 0u);
    EXPECT_EQ(a.BeepCount(), 1);
    EXPECT_EQ(a.ViewCueCount(), 1);
    EXPECT_EQ(a.ToneCount(), 10004);
    EXPECT_EQ(b.ToneCount(), 5);
    SamplingBackend c(10);
    c.Beep();
    c.Tone(523, 5);
    c.Tone(784, 5);
    c.Tone(523, 5);
    c.Tone(660, 5);
    EXPECT_NE(b.ToneHash(), c.ToneHash());
}

}  // namespace
}  // namespace kanalsim
