#include "simulation_json.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "views/simulation_figures.h"

namespace kanalsim {

namespace {

using Json = nlohmann::ordered_json;

Json Number(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

const char* StatusName(SimulationStatus status) {
    switch (status) {
        case SimulationStatus::Done: return "done";
        case SimulationStatus::NotInstalled: return "not installed";
        case SimulationStatus::Failed: return "failed";
        case SimulationStatus::TimedOut: return "timed out";
    }
    return "failed";
}

Json Curve(const std::vector<ResponseSample>& curve) {
    Json points = Json::array();
    for (const ResponseSample& p : curve)
        points.push_back({{"hz", Number(p.hz)}, {"gain", Number(p.gain)}, {"phaseDeg", Number(p.phaseDeg)}});
    return points;
}

void PutFigures(Json& json, const Learner::ShownSimulation& shown) {
    const SimulationFigures figures = CompareWithSimulation(shown.design, shown.result);
    Json quantities = Json::array();
    for (const ComparedQuantity& q : figures.quantities) {
        quantities.push_back({{"name", q.name},
                              {"unit", q.unit},
                              {"design", Number(q.design)},
                              {"designApproximate", q.approximate},
                              {"simulated", Number(q.simulated)},
                              {"difference", Number(q.difference)},
                              {"differenceUnit", q.differenceInDegrees ? "°" : "%"}});
    }
    json["quantities"] = quantities;
    json["explanation"] = figures.explanation;
    Json op = Json::object();
    for (const auto& [name, value] : shown.result.operatingPoint) op[name] = Number(value);
    json["operatingPoint"] = op;
    json["designCurve"] = Curve(figures.designCurve);
    json["simulatedCurve"] = Curve(figures.simulatedCurve);
}

}  // namespace

std::string SimulationJson(const Learner::ShownSimulation& shown) {
    const FinishedDesign& d = shown.design;
    Json json = Json::object();
    json["circuit"] = d.circuitNumber;
    json["variant"] = d.variant;
    json["channel"] = d.pChannel ? "p" : "n";
    json["title"] = TitleOf(CircuitNumbered(d.circuitNumber), d.pChannel);
    if (!shown.refusal.empty()) {
        json["status"] = "no netlist";
        json["message"] = shown.refusal;
        return json.dump(2) + "\n";
    }
    json["status"] = StatusName(shown.result.status);
    json["message"] = shown.result.message;
    json["simulator"] = shown.result.simulator;
    json["seconds"] = shown.result.seconds;
    if (shown.result.done()) PutFigures(json, shown);
    return json.dump(2) + "\n";
}

}  // namespace kanalsim
