#include "platform/ngspice/ngspice_output.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace kanalsim {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// ngspice reports a failed analysis with these besides its "Error: ...".
bool IsErrorLine(std::string_view text) {
    return StartsWithNoCase(text, "error") || StartsWith(text, "doAnalyses:") ||
           text == "run simulation(s) aborted";
}

}  // namespace

NgspiceLine ParseNgspiceLine(std::string_view tagged) {
    NgspiceLine line;
    for (const std::string_view tag : {"stdout", "stderr"}) {
        if (StartsWith(tagged, tag) && (tagged.size() == tag.size() || tagged[tag.size()] == ' ')) {
            line.error_stream = tag == "stderr";
            tagged.remove_prefix(std::min(tagged.size(), tag.size() + 1));
            break;
        }
    }
    line.text = std::string(Trimmed(tagged));
    return line;
}

std::optional<std::string> NgspiceVersion(const std::vector<NgspiceLine>& lines) {
    constexpr std::string_view kBanner = "ngspice-";
    for (const NgspiceLine& line : lines) {
        const auto at = line.text.find(kBanner);
        if (at == std::string::npos || line.text.find("shared library") == std::string::npos) continue;
        std::string version;
        for (std::size_t i = at + kBanner.size(); i < line.text.size(); ++i) {
            const char c = line.text[i];
            if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') break;
            version += c;
        }
        if (!version.empty()) return "ngspice " + version;
    }
    return std::nullopt;
}

std::optional<std::string> FirstNgspiceError(const std::vector<NgspiceLine>& lines) {
    constexpr std::string_view kOnLine = "Error on line ";
    constexpr std::string_view kSubstitute = " or its substitute:";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const NgspiceLine& line = lines[i];
        if (!line.error_stream || !IsErrorLine(line.text)) continue;
        std::string_view text = line.text;
        // The parser names the line, echoes it, then says what is wrong.
        if (StartsWith(text, kOnLine) && i + 2 < lines.size() && lines[i + 2].error_stream) {
            std::string_view where = text;
            if (const auto cut = where.find(kSubstitute); cut != std::string_view::npos) where = where.substr(0, cut);
            if (where.back() == ':') where.remove_suffix(1);
            return ScreenLine(std::string(where) + ": " + lines[i + 2].text);
        }
        return ScreenLine(text);
    }
    return std::nullopt;
}

std::string ScreenLine(std::string_view text) {
    std::string out;
    for (const char c : Trimmed(text)) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte >= 0x20 && byte < 0x7f ? c : '?';
    }
    if (out.size() > kNgspiceLineColumns) out = out.substr(0, kNgspiceLineColumns - 3) + "...";
    return out;
}

std::string NgspiceProgress(std::string_view status) {
    struct Analysis {
        std::string_view name;
        const char* german;
    };
    constexpr Analysis kAnalyses[] = {{"op", "Arbeitspunkt"}, {"ac", "Frequenzgang"}, {"tran", "Zeitverlauf"},
                                      {"dc", "Gleichstromanalyse"}};
    const std::string_view name = Trimmed(status.substr(0, status.find(':')));
    for (const Analysis& analysis : kAnalyses) {
        if (name != analysis.name) continue;
        std::string text = std::string("ngspice rechnet: ") + analysis.german;
        if (const auto colon = status.find(':'); colon != std::string_view::npos) {
            const double percent = std::atof(std::string(status.substr(colon + 1)).c_str());
            text += " " + std::to_string(static_cast<int>(std::floor(percent))) + " %";
        }
        return text;
    }
    return {};
}

}  // namespace kanalsim
