// F12 and F9 in the desktop window: they save the picture as a PNG and the
// offered netlist as a text file into the chosen folder (or the user's
// pictures folder), confirm in a notice over the picture and in the window
// title for a while, never reach the program and leave the program's
// picture alone. Before the first design F9 does nothing at all. Ctrl+M
// switches the sound, with a notice too.

#include <gtest/gtest.h>

#include "support/sdl_video.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/netlist.h"
#include "platform/image/png.h"
#include "platform/sdl/sdl_backend.h"
#include "support/shell_fixture.h"
#include "support/temp_dir.h"
#include "support/typed_design.h"
#include "ui/program.h"

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

const std::string kPlainTitle = "kanalsim";
const std::string kSavedTitle = "kanalsim \u2013 Bild gespeichert: ";
const std::string kFailedTitle = "kanalsim \u2013 Bild nicht gespeichert: ";

SDL_Window* OnlyWindow() {
    for (Uint32 id = 1; id < 10000; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

class SdlScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = StartVideoWithoutScreen();
        ASSERT_EQ(why, "");
        video_started_ = true;
        shots_ = dir_.path() / "shots";
        fs::create_directory(shots_);
        try {
            platform_ = CreateSdlBackend({.scale = 1,
                                          .fullscreen = false,
                                          .mute = true,
                                          .scaling = Scaling::Sharp,
                                          .screenshot_dir = Folder(),
                                          .render_notice = [this](std::string_view text) {
                                              notices_.emplace_back(text);
                                              return NoticeMask{2, 1, {1, 0}};
                                          }});
        } catch (const std::runtime_error& e) {
            FAIL() << "no window: " << e.what();
        }
        window_ = OnlyWindow();
        ASSERT_NE(window_, nullptr);
        DrawPattern();
    }
    void TearDown() override {
        platform_.reset();
        if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The folder the backend is told to save into; none: the pictures folder.
    virtual fs::path Folder() const { return shots_; }

    // Every index somewhere, and a background that is none of the fixed colours.
    void DrawPattern() {
        platform_->SetBackgroundEga(20);
        Framebuffer& fb = platform_->pixels();
        // Blocks 7 wide and 3 high that move along the diagonal, so swapped axes or shifted rows
        // would not match. The last pixel would be (91 + 159) % 16 = 10 and is set to 13 to mark
        // the far corner.
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) fb.Set(x, y, (x / 7 + y / 3) % 16);
        fb.Set(639, 479, 13);
    }

    static void PushKeyDown(SDL_Keycode code, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = code;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void PushKeyDownWith(SDL_Keycode code, Uint16 modifiers, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void PushText(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    std::vector<Key> ReadAllKeys() {
        std::vector<Key> keys;
        for (Key k = platform_->ReadKey(); !k.empty(); k = platform_->ReadKey()) keys.push_back(k);
        return keys;
    }
    std::vector<std::string> Shots() const {
        std::vector<std::string> names;
        if (!fs::exists(shots_)) return names;
        for (const auto& entry : fs::directory_iterator(shots_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Title() const { return SDL_GetWindowTitle(window_); }

    // The picture as the program holds it, each index through the palette.
    void ExpectFileShowsThePicture(const std::string& name) const {
        const RgbImage image = ReadPng((shots_ / name).string());
        ASSERT_EQ(image.width, kScreenWidth);
        ASSERT_EQ(image.height, kScreenHeight);
        // Compares with the picture as it is now, so call this before the pixels or the palette
        // change. Mismatches are counted to report one failure instead of up to 307200.
        const Display& display = platform_->display();
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (!(image.At(x, y) == display.palette[display.pixels.At(x, y)])) ++wrong;
        EXPECT_EQ(wrong, 0) << name;
    }

    // What the window shows, compared pixel by pixel with the picture.
    int WindowPixelsOff() const {
        // The window has to be showing the current picture already, for instance after a short
        // Wait. The fixed FF is the opaque alpha of the ARGB value.
        const Display& display = platform_->display();
        int off = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                const Rgb c = display.palette[display.pixels.At(x, y)];
                const std::uint32_t argb =
                    0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
                if (WindowArgb(window_, x, y) != argb) ++off;
            }
        return off;
    }

    // The notice's panel at scale 1, for the mask of two pixels.
    static NoticeBox Panel() { return PlaceNotice(PlacePicture(kScreenWidth, kScreenHeight, Scaling::Sharp), 2, 1); }
    // Off pixels outside the notice's panel, and whether the panel is there.
    int PixelsOffBesideThePanel() const {
        const NoticeBox box = Panel();
        const Display& display = platform_->display();
        int off = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                if (x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height) continue;
                const Rgb c = display.palette[display.pixels.At(x, y)];
                if (WindowArgb(window_, x, y) !=
                    (0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b))
                    ++off;
            }
        return off;
    }
    bool PanelShown() const {
        const NoticeBox box = Panel();
        return WindowArgb(window_, box.left + box.border, box.top + box.border) == kNoticeBackground &&
               WindowArgb(window_, box.left + box.border + box.padding, box.top + box.border + box.padding) ==
                   kNoticeText;
    }

    TempDir dir_;
    fs::path shots_;
    std::vector<std::string> notices_;  // the texts the backend had drawn
    std::unique_ptr<Platform> platform_;
    SDL_Window* window_ = nullptr;
    bool video_started_ = false;
};

// Group 1 is the time stamp, group 2 the whole suffix such as "-2", group 3 its number alone.
// Group 2 stays unmatched when the name has no suffix.
const std::regex kShotName(R"(kanalsim-(\d{8}-\d{6})(-(\d+))?\.png)");

TEST_F(SdlScreenshotTest, F12SavesOnePngOfThePictureAndNeverReachesTheProgram) {
    const Framebuffer before = platform_->pixels();
    PushText("a");
    PushKeyDown(SDLK_F12);
    PushText("b");
    const std::vector<Key> expected = {"a", "b"};
    EXPECT_EQ(ReadAllKeys(), expected);

    const std::vector<std::string> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    std::smatch match;
    EXPECT_TRUE(std::regex_match(shots[0], match, kShotName)) << shots[0];
    EXPECT_FALSE(match[2].matched) << shots[0];
    ExpectFileShowsThePicture(shots[0]);
    EXPECT_TRUE(platform_->pixels() == before);
}

TEST_F(SdlScreenshotTest, EachPressMakesItsOwnFileButHoldingItDoesNot) {
    PushKeyDown(SDLK_F12);
    PushKeyDown(SDLK_F12, true);  // key repeat while held
    PushKeyDown(SDLK_F12, true);
    PushKeyDown(SDLK_F12);
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{});

    const std::vector<std::string> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    // The match results point into the strings in shots, so shots has to outlive them.
    std::smatch first, second;
    ASSERT_TRUE(std::regex_match(shots[0], first, kShotName)) << shots[0];
    ASSERT_TRUE(std::regex_match(shots[1], second, kShotName)) << shots[1];
    // Within one second the second press counts on ("-2" sorts first);
    // across a second boundary both names are plain.
    if (first[1] == second[1]) {
        // '-' sorts before '.', so of two names with the same stamp the one ending in "-2.png"
        // comes first although it was made second.
        EXPECT_EQ(first[3].str(), "2") << shots[0];
        EXPECT_FALSE(second[2].matched) << shots[1];
    } else {
        EXPECT_FALSE(first[2].matched || second[2].matched) << shots[0] << " " << shots[1];
    }
    for (const std::string& name : shots) ExpectFileShowsThePicture(name);
}

TEST_F(SdlScreenshotTest, ANoticeAndTheTitleConfirmForAboutThreeSecondsAndThePictureStaysAsItIs) {
    platform_->Wait(0.05);  // shows the picture
    ASSERT_EQ(WindowPixelsOff(), 0);
    EXPECT_EQ(Title(), kPlainTitle);

    const Framebuffer before = platform_->pixels();
    const double pressed = platform_->Now();
    PushKeyDown(SDLK_F12);
    platform_->Wait(0.05);
    const std::vector<std::string> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(Title(), kSavedTitle + shots[0] + " in " + shots_.string());
    EXPECT_EQ(notices_, std::vector<std::string>{"Bild gespeichert: " + shots[0] + "\nin " + shots_.string()});
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PixelsOffBesideThePanel(), 0);
    EXPECT_TRUE(platform_->pixels() == before) << "the notice went into the program's picture";

    // At least three seconds on the platform's clock; a busy machine may
    // take longer to notice, so the upper bound is only a sanity one.
    while (Title() != kPlainTitle && platform_->Now() - pressed < 30) platform_->Wait(0.1);
    platform_->Wait(0.05);
    EXPECT_EQ(Title(), kPlainTitle);
    EXPECT_GE(platform_->Now() - pressed, 3.0);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(WindowPixelsOff(), 0);
}

TEST_F(SdlScreenshotTest, AFolderGoneMeanwhileIsReportedInTheTitle) {
    fs::remove(shots_);
    PushKeyDown(SDLK_F12);
    PushText("c");
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{"c"});
    EXPECT_EQ(Title(), kFailedTitle + "Ordner nicht gefunden " + shots_.string());
    EXPECT_EQ(notices_, std::vector<std::string>{"Bild nicht gespeichert: Ordner nicht gefunden\n" + shots_.string()});
    EXPECT_FALSE(fs::exists(shots_));
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}

const std::regex kNetlistName(R"(kanalsim-(\d{8}-\d{6})(-(\d+))?\.cir)");
const std::string kNetlistSaved = "kanalsim \u2013 Netzliste gespeichert: ";
const std::string kNetlistFailed = "kanalsim \u2013 Netzliste nicht gespeichert: ";
const std::string kNetlist = "* kanalsim: Schaltung 1\n.op\n.end\n";

class SdlNetlistTest : public SdlScreenshotTest {
protected:
    void Offer(NetlistOffer offer) {
        offer_ = std::move(offer);
        // The source reads offer_ when it is asked, not when it is set, and counts each request.
        // It refers to this fixture, so platform_ must be gone before the fixture is, which
        // TearDown sees to.
        platform_->SetNetlistSource([this] {
            ++asked_;
            return offer_;
        });
    }
    // a, F9, b: the keys around F9 arrive, F9 itself never.
    void PressF9Between() {
        PushText("a");
        PushKeyDown(SDLK_F9);
        PushText("b");
        // The extra brackets keep the comma inside the braces from separating macro arguments.
        // ReadAllKeys also carries out the save, so tests can check files and title right after
        // this helper.
        EXPECT_EQ(ReadAllKeys(), (std::vector<Key>{"a", "b"}));
    }
    NetlistOffer offer_;
    int asked_ = 0;
};

TEST_F(SdlNetlistTest, BeforeTheFirstDesignF9ChangesNothing) {
    for (const bool with_source : {false, true}) {
        // The first round has no source at all, the second has one whose offer is left at its
        // defaults; F9 has to do nothing in both.
        if (with_source) Offer({});
        platform_->Wait(0.05);
        const Framebuffer before = platform_->pixels();
        PressF9Between();
        platform_->Wait(0.05);
        EXPECT_EQ(Shots(), std::vector<std::string>{}) << with_source;
        EXPECT_EQ(Title(), kPlainTitle) << with_source;
        EXPECT_TRUE(platform_->pixels() == before) << with_source;
        EXPECT_EQ(WindowPixelsOff(), 0) << with_source;
    }
    EXPECT_EQ(asked_, 1) << "the program is asked once a press";
}

TEST_F(SdlNetlistTest, F9SavesTheOfferedNetlistOnceAPressConfirmedInTheTitle) {
    Offer({.designed = true, .text = kNetlist, .refusal = ""});
    platform_->Wait(0.05);
    const Framebuffer before = platform_->pixels();
    PressF9Between();
    PushKeyDown(SDLK_F9, true);  // key repeat while held
    PushKeyDown(SDLK_F9);
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{});
    platform_->Wait(0.05);

    const std::vector<std::string> files = Shots();
    ASSERT_EQ(files.size(), 2u);
    std::smatch first, second;
    ASSERT_TRUE(std::regex_match(files[0], first, kNetlistName)) << files[0];
    ASSERT_TRUE(std::regex_match(files[1], second, kNetlistName)) << files[1];
    // The second press of the same second counts on ("-2" sorts first).
    const std::string newest = first[1] == second[1] ? files[0] : files[1];
    if (first[1] == second[1]) {
        EXPECT_EQ(first[3].str(), "2") << files[0];
        EXPECT_FALSE(second[2].matched) << files[1];
    }
    for (const std::string& name : files) EXPECT_EQ(ReadFileText(shots_ / name), kNetlist) << name;
    EXPECT_EQ(Title(), kNetlistSaved + newest + " in " + shots_.string());
    EXPECT_TRUE(platform_->pixels() == before);
    EXPECT_EQ(PixelsOffBesideThePanel(), 0);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(asked_, 2);
}

TEST_F(SdlNetlistTest, ARefusalOrAFailedSaveIsShownInTheTitle) {
    const std::string refusal = "Diese Werte ergeben keine sinnvolle Lösung.";
    const struct {
        const char* what;
        NetlistOffer offer;
        bool remove_folder;
        std::string title;
    } cases[] = {
        {"refused", {.designed = true, .text = "", .refusal = refusal}, false, kNetlistFailed + refusal},
        {"folder gone", {.designed = true, .text = kNetlist, .refusal = ""}, true,
         kNetlistFailed + "Ordner nicht gefunden " + shots_.string()},
    };
    for (const auto& c : cases) {
        Offer(c.offer);
        if (c.remove_folder) fs::remove(shots_);
        PressF9Between();
        platform_->Wait(0.05);
        EXPECT_EQ(Title(), c.title) << c.what;
        EXPECT_TRUE(PanelShown()) << c.what;
        EXPECT_EQ(Shots(), std::vector<std::string>{}) << c.what;
    }
    EXPECT_FALSE(fs::exists(shots_));
}

// The whole way: the program's last finished design is what F9 saves.
TEST_F(SdlNetlistTest, F9SavesTheProgramsLastFinishedDesign) {
    Program program(*platform_, TestFonts());
    PressF9Between();
    EXPECT_EQ(Shots(), std::vector<std::string>{});
    EXPECT_EQ(Title(), kPlainTitle);

    const FinishedDesign design{1, 0, false, true, SolveDesign(Design::Source, Enter(Design::Source, Typed{})).record};
    program.learner.finishedDesign = design;
    PressF9Between();
    const std::vector<std::string> files = Shots();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(ReadFileText(shots_ / files[0]), MakeNetlist(design).text);
    EXPECT_EQ(Title(), kNetlistSaved + files[0] + " in " + shots_.string());

    FinishedDesign meaningless = design;
    meaningless.meaningful = false;
    program.learner.finishedDesign = meaningless;
    PressF9Between();
    EXPECT_EQ(Title(), kNetlistFailed + MakeNetlist(meaningless).refusal);
    EXPECT_EQ(Shots().size(), 1u);
}

// Without a folder of their own, files go to the pictures folder as it is
// at the moment of saving: one made after the start counts.
class SdlPicturesFolderTest : public SdlNetlistTest {
protected:
    void SetUp() override {
        home_ = dir_.path() / "home";
        fs::create_directories(home_ / ".config");
        std::ofstream(home_ / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
        setenv("HOME", home_.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        SdlNetlistTest::SetUp();
    }
    fs::path Folder() const override { return {}; }
    std::vector<std::string> FilesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        return names;
    }
    fs::path home_;
};

TEST_F(SdlPicturesFolderTest, SavesIntoThePicturesFolderAsItIsAtEachSave) {
    PushKeyDown(SDLK_F12);
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{});
    ASSERT_EQ(FilesIn(home_).size(), 1u) << "no Bilder folder yet: the home folder";
    EXPECT_EQ(Title(), kSavedTitle + FilesIn(home_)[0] + " in " + home_.string());

    fs::create_directory(home_ / "Bilder");
    Offer({.designed = true, .text = kNetlist, .refusal = ""});
    PushKeyDown(SDLK_F9);
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{});
    const std::vector<std::string> pictures = FilesIn(home_ / "Bilder");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(std::regex_match(pictures[0], kNetlistName)) << pictures[0];
    EXPECT_EQ(ReadFileText(home_ / "Bilder" / pictures[0]), kNetlist);
}

TEST_F(SdlScreenshotTest, CtrlMSwitchesTheSoundWithANoticeAndNeverReachesTheProgram) {
    PushKeyDownWith(SDLK_m, KMOD_LCTRL);
    PushText("m");  // SDL may send the text of the press too
    PushKeyDown(SDLK_a);
    PushText("a");
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{"a"});
    PushKeyDownWith(SDLK_m, KMOD_RCTRL, true);  // held: no flicker
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{});
    PushKeyDownWith(SDLK_m, KMOD_RCTRL);
    EXPECT_EQ(ReadAllKeys(), std::vector<Key>{});
    EXPECT_EQ(notices_, (std::vector<std::string>{"Ton an (Strg+M schaltet ihn aus)", "Ton aus (Strg+M schaltet ihn ein)"}));
    EXPECT_EQ(Title(), "kanalsim \u2013 Ton aus (Strg+M schaltet ihn ein)");
}

}  // namespace
}  // namespace kanalsim
