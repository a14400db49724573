#pragma once
// Reading what ngspice prints: its version, its first error and its
// progress, for the learner.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kanalsim {

// One line ngspice printed, without its "stdout " or "stderr " tag.
struct NgspiceLine {
    bool error_stream = false;
    std::string text;
};

// A line as the output callback sends it ("stderr Error: ...").
NgspiceLine ParseNgspiceLine(std::string_view tagged);

// "ngspice 39" from the banner the library prints when it starts
// ("** ngspice-39 shared library"); nullopt without one.
std::optional<std::string> NgspiceVersion(const std::vector<NgspiceLine>& lines);

// The first error ngspice reported, as one short line for the screen:
// "Error on line 18 or its substitute:", the echoed line and the reason
// become "Error on line 18: <reason>". nullopt when it reported none.
std::optional<std::string> FirstNgspiceError(const std::vector<NgspiceLine>& lines);

// The longest line of ngspice's own text a message shows.
inline constexpr std::size_t kNgspiceLineColumns = 60;

// `text` cut to kNgspiceLineColumns, in printable ASCII only.
std::string ScreenLine(std::string_view text);

// What ngspice's status ("ac: 45.3%", "op", "--ready--") says, in German;
// empty when it says nothing worth showing.
std::string NgspiceProgress(std::string_view status);

}  // namespace kanalsim
