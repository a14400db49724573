#include "platform/ngspice/ngspice_results.h"

#include <cctype>
#include <cstdlib>

namespace kanalsim {
namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The real part of point i of a vector, real or complex.
double RealAt(const ngspice::VectorInfo& vector, int i) {
    return vector.real_data ? vector.real_data[i] : vector.complex_data[i].real;
}

bool HasData(const ngspice::VectorInfo* vector) {
    return vector && vector->length > 0 && (vector->real_data || vector->complex_data);
}

}  // namespace

std::optional<std::string> NewestPlot(const std::vector<std::string>& plots, const std::string& analysis) {
    std::optional<std::string> newest;
    long newest_number = -1;
    for (const std::string& plot : plots) {
        if (plot.rfind(analysis, 0) != 0) continue;
        const std::string number = plot.substr(analysis.size());
        if (!AllDigits(number)) continue;
        if (const long n = std::strtol(number.c_str(), nullptr, 10); n > newest_number) {
            newest_number = n;
            newest = plot;
        }
    }
    return newest;
}

std::vector<std::pair<std::string, double>> ReadOperatingPoint(const NgspiceLibrary& library,
                                                               const std::string& plot) {
    std::vector<std::pair<std::string, double>> point;
    for (const std::string& name : library.Vectors(plot)) {
        const ngspice::VectorInfo* vector = library.Vector(plot + "." + name);
        if (HasData(vector)) point.emplace_back(Lower(name), RealAt(*vector, 0));
    }
    return point;
}

std::optional<std::vector<AcPoint>> ReadSweep(const NgspiceLibrary& library, const std::string& plot,
                                              const std::string& node) {
    std::vector<double> hz;
    // Each lookup reuses ngspice's one answer record: copy before the next.
    const ngspice::VectorInfo* frequency = library.Vector(plot + ".frequency");
    if (!HasData(frequency)) return std::nullopt;
    for (int i = 0; i < frequency->length; ++i) hz.push_back(RealAt(*frequency, i));

    const ngspice::VectorInfo* voltage = library.Vector(plot + "." + node);
    if (!HasData(voltage) || voltage->length != static_cast<int>(hz.size())) return std::nullopt;
    std::vector<AcPoint> sweep;
    for (int i = 0; i < voltage->length; ++i) {
        const double im = voltage->complex_data ? voltage->complex_data[i].imag : 0.0;
        sweep.push_back({hz[static_cast<std::size_t>(i)], RealAt(*voltage, i), im});
    }
    return sweep;
}

}  // namespace kanalsim
