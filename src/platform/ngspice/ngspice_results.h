#pragma once
// The results of a run as ngspice keeps them: an "opN" plot with the
// operating point, an "acN" plot with the sweep.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ngspice/ngspice_library.h"
#include "platform/simulator.h"

namespace kanalsim {

// The newest plot of an analysis ("op" finds "op2" before "op1"; "open"
// is no op plot); nullopt when it made none.
std::optional<std::string> NewestPlot(const std::vector<std::string>& plots, const std::string& analysis);

// Every vector of the plot at its first point, by lower-case name.
std::vector<std::pair<std::string, double>> ReadOperatingPoint(const NgspiceLibrary& library,
                                                               const std::string& plot);

// The complex voltage at `node` over the plot's frequencies; nullopt when
// the plot lacks either or their lengths differ.
std::optional<std::vector<AcPoint>> ReadSweep(const NgspiceLibrary& library, const std::string& plot,
                                              const std::string& node);

}  // namespace kanalsim
