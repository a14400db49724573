// What every backend with a screen gets from the platform: the picture only
// when it changed, only its changed rows, at most once a frame while the
// program draws; sleeps that last to the wait's end; tones that last their
// length on the clock. Checked on a backend with a clock of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace kanalsim {
namespace {

class RecordingBackend : public Platform {
public:
    std::vector<RowSpan> shown;
    std::vector<double> sleeps;
    std::vector<std::string> sounds;
    double now = 0;

    using Platform::RedrawAll;

protected:
    void PumpEvents(bool) override {}
    void ShowPicture(const Display&, RowSpan changed) override { shown.push_back(changed); }
    double Clock() const override { return now; }
    void SleepUpTo(double seconds) override {
        sleeps.push_back(seconds);
        now += seconds;
    }
    void PlayTone(int hz, int ticks) override { sounds.push_back(std::to_string(hz) + "x" + std::to_string(ticks)); }
    void PlayBeep() override { sounds.push_back("beep"); }
};

TEST(Framebuffer, ItsChangeCountMovesWithEveryWriteAndOnlyThen) {
    Framebuffer fb;
    const Framebuffer& view = fb;
    std::uint64_t last = fb.Changes();
    auto moved = [&] {
        const std::uint64_t now = fb.Changes();
        const bool changed = now != last;
        last = now;
        return changed;
    };
    EXPECT_FALSE(moved());
    fb.Set(3, 4, 7);
    EXPECT_TRUE(moved());
    EXPECT_FALSE(moved());  // asking twice is no write
    fb.Set(3, 4, 7);        // the same value again still counts: it was written
    EXPECT_TRUE(moved());
    fb.Fill(2);
    EXPECT_TRUE(moved());
    fb.Row(10)[5] = 9;
    EXPECT_TRUE(moved());
    (void)view.At(3, 4);
    (void)view.Row(10);
    (void)view.Data();
    EXPECT_FALSE(moved());
    const Framebuffer copy = fb;
    EXPECT_TRUE(copy == fb);  // the count is no part of the picture
}

TEST(PlatformPresenting, ShowsOnlyPicturesThatChangedAndOnlyTheirChangedRows) {
    RecordingBackend p;
    p.Wait(0.1);
    ASSERT_EQ(p.shown, (std::vector<RowSpan>{{0, kScreenHeight - 1}}));  // the first picture whole

    p.Wait(0.1);
    p.ReadKey();
    EXPECT_EQ(p.shown.size(), 1u) << "an unchanged picture went out again";

    p.display().pixels.Set(5, 100, 3);
    p.display().pixels.Set(600, 300, 4);
    p.Wait(0.1);
    ASSERT_EQ(p.shown.size(), 2u);
    EXPECT_EQ(p.shown.back(), (RowSpan{100, 300}));

    p.display().pixels.Set(5, 100, 3);  // written, but with what was there
    p.Wait(0.1);
    EXPECT_EQ(p.shown.size(), 2u);

    p.display().pixels.Set(0, kScreenHeight - 1, 9);
    p.Wait(0.1);
    EXPECT_EQ(p.shown.back(), (RowSpan{kScreenHeight - 1, kScreenHeight - 1}));

    p.SetBackgroundEga(4);  // every pixel of colour 0 looks different
    p.Wait(0.1);
    EXPECT_EQ(p.shown.back(), (RowSpan{0, kScreenHeight - 1}));

    p.RedrawAll();  // the host lost what it showed
    p.Wait(0.1);
    EXPECT_EQ(p.shown.back(), (RowSpan{0, kScreenHeight - 1}));
    EXPECT_EQ(p.shown.size(), 5u);
}

TEST(PlatformPresenting, APictureDrawnBetweenPollsGoesOutOnceAFrameAndAlwaysBeforeASleep) {
    RecordingBackend p;
    p.ReadKey();
    ASSERT_EQ(p.shown.size(), 1u);
    // A program that draws and polls without waiting: the same frame.
    for (int step = 0; step < 5; ++step) {
        p.display().pixels.Set(step, 0, step + 1);
        p.ReadKey();
        p.now += 0.001;
    }
    EXPECT_EQ(p.shown.size(), 1u);
    p.now += 1.0 / 60;
    p.ReadKey();
    EXPECT_EQ(p.shown.size(), 2u);
    // Whatever is drawn is on the screen while the program sleeps.
    p.display().pixels.Set(0, 50, 5);
    p.Wait(0.01);
    EXPECT_EQ(p.shown.size(), 3u);
}

TEST(PlatformPacing, AWaitSleepsOnceToItsEndAndAToneLastsItsLengthOnTheClock) {
    RecordingBackend p;
    p.Wait(0.2);
    EXPECT_EQ(p.sleeps, std::vector<double>{0.2});
    EXPECT_DOUBLE_EQ(p.now, 0.2);

    p.sleeps.clear();
    p.Tone(440, 4);
    EXPECT_EQ(p.sounds, std::vector<std::string>{"440x4"});
    EXPECT_NEAR(p.now, 0.2 + 4 / kTimerTickHz, 1e-12);
    p.Beep();
    EXPECT_EQ(p.sounds.back(), "beep");
    EXPECT_NEAR(p.now, 0.2 + 4 / kTimerTickHz + kBeepSeconds, 1e-12);
    p.Tone(440, -3);  // no time at all
    EXPECT_EQ(p.sounds.back(), "440x0");
    EXPECT_NEAR(p.now, 0.2 + 4 / kTimerTickHz + kBeepSeconds, 1e-12);
}

TEST(PlatformPacing, ALoopThatOnlyPollsGivesTheHostAMomentNowAndThen) {
    RecordingBackend p;
    for (int poll = 0; poll < 100; ++poll) p.ReadKey();
    // Ten polls in a row, then a millisecond's rest: no spinning.
    ASSERT_EQ(p.sleeps.size(), 10u);
    for (double s : p.sleeps) EXPECT_DOUBLE_EQ(s, 0.001);

    // A loop that waits between its polls rests in its waits only.
    p.sleeps.clear();
    for (int poll = 0; poll < 100; ++poll) {
        p.ReadKey();
        p.Wait(0.02);
    }
    ASSERT_EQ(p.sleeps.size(), 100u);
    for (double s : p.sleeps) EXPECT_NEAR(s, 0.02, 1e-9);
}

}  // namespace
}  // namespace kanalsim
