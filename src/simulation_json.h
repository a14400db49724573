#pragma once
// What the simulation screen showed last, as JSON for a headless run's
// --simulation: the design and simulated values, the explanation and both
// curves' points.

#include <string>

#include "ui/learner.h"

namespace kanalsim {

std::string SimulationJson(const Learner::ShownSimulation& shown);

}  // namespace kanalsim
