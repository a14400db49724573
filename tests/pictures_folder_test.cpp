// Where the window saves without --screenshot-dir: the folder
// `xdg-user-dir PICTURES` names, else the home folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/image/pictures_folder.h"
#include "support/temp_dir.h"

namespace kanalsim {
namespace {

namespace fs = std::filesystem;

class PicturesFolder : public ::testing::Test {
protected:
    PicturesFolder() : home_(dir_.path() / "home") {
        fs::create_directories(home_ / ".config");
        fs::create_directories(home_ / "Bilder");
        fs::create_directories(dir_.path() / "elsewhere" / "Fotos");
        variables_["HOME"] = home_.string();
    }
    void UserDirs(const std::string& text, const fs::path& config = {}) {
        const fs::path folder = config.empty() ? home_ / ".config" : config;
        fs::create_directories(folder);
        std::ofstream(folder / "user-dirs.dirs") << text;
    }
    fs::path Lookup() const {
        return UserPicturesFolder([this](const char* name) -> const char* {
            const auto it = variables_.find(name);
            return it == variables_.end() ? nullptr : it->second.c_str();
        });
    }

    TempDir dir_;
    fs::path home_;
    std::map<std::string, std::string> variables_;
};

TEST_F(PicturesFolder, TakesTheFolderUserDirsNames) {
    const std::string elsewhere = (dir_.path() / "elsewhere" / "Fotos").string();
    const struct {
        const char* what;
        std::string file;
        fs::path expected;
    } cases[] = {
        {"under $HOME", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                        "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         home_ / "Bilder"},
        {"an absolute path", "XDG_PICTURES_DIR=\"" + elsewhere + "\"\n", elsewhere},
        {"the last one counts", "XDG_PICTURES_DIR=\"$HOME/Fehlt\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         home_ / "Bilder"},
        {"$HOME itself", "XDG_PICTURES_DIR=\"$HOME/\"\n", home_},
        {"a folder that is not there", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", home_},
        {"a relative path, which the format does not allow", "XDG_PICTURES_DIR=\"Bilder\"\n", home_},
        {"no quotes", "XDG_PICTURES_DIR=$HOME/Bilder\n", home_},
        {"another variable only", "XDG_MUSIC_DIR=\"$HOME/Bilder\"\n", home_},
        {"an empty file", "", home_},
    };
    for (const auto& c : cases) {
        UserDirs(c.file);
        EXPECT_EQ(Lookup(), c.expected) << c.what;
    }
}

TEST_F(PicturesFolder, HonoursXdgConfigHomeAndTheEnvironment) {
    const fs::path config = dir_.path() / "config";
    UserDirs("XDG_PICTURES_DIR=\"$HOME/Fehlt\"\n");
    UserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", config);
    variables_["XDG_CONFIG_HOME"] = config.string();
    EXPECT_EQ(Lookup(), home_ / "Bilder");

    // Without the file, the variable as the shell would have it.
    fs::remove(config / "user-dirs.dirs");
    variables_["XDG_PICTURES_DIR"] = (dir_.path() / "elsewhere" / "Fotos").string();
    EXPECT_EQ(Lookup(), dir_.path() / "elsewhere" / "Fotos");
    variables_.erase("XDG_PICTURES_DIR");
    EXPECT_EQ(Lookup(), home_);
}

TEST_F(PicturesFolder, IsLookedUpAnewEachTime) {
    UserDirs("XDG_PICTURES_DIR=\"$HOME/Neu\"\n");
    EXPECT_EQ(Lookup(), home_);
    fs::create_directory(home_ / "Neu");
    EXPECT_EQ(Lookup(), home_ / "Neu");
}

}  // namespace
}  // namespace kanalsim
