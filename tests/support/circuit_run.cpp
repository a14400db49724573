#include "support/circuit_run.h"

namespace kanalsim {

CircuitRun::CircuitRun(int circuit, std::string_view channel, std::string_view script, int variant) : run(script) {
    run.program.learner.circuitNumber = circuit;
    run.program.learner.variant = variant;
    run.program.learner.channel = std::string_view(channel) == "p" ? Channel::P : Channel::N;
}

std::optional<ScreenId> CircuitRun::Run() {
    try {
        return RunScreen(ScreenId::CircuitScreen, run.program);
    } catch (const InputEnded&) {
        return std::nullopt;
    }
}

ScreenId CircuitRun::RunUntil(ScreenId until) { return run.RunUntil(ScreenId::CircuitScreen, until); }

std::string Fields(std::initializer_list<std::string_view> values) {
    std::string keys;
    // {"20", ""} gives "20<Enter><Enter>".
    for (std::string_view value : values) keys += std::string(value) + "<Enter>";
    return keys;
}

}  // namespace kanalsim
