#pragma once
// The user's pictures folder, where the window saves pictures and netlists
// unless told otherwise: the folder `xdg-user-dir PICTURES` names.

#include <filesystem>
#include <functional>

namespace kanalsim {

// Reads an environment variable: nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (~/.config without
// it), else from the environment; $HOME when neither names a folder that
// exists. Looked up anew at each call: the user may change it meanwhile.
std::filesystem::path UserPicturesFolder(const EnvironmentLookup& environment);

// The same with the process's environment.
std::filesystem::path UserPicturesFolder();

}  // namespace kanalsim
