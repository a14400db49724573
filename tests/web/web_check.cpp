// The browser backend run under node: the key mapping for given presses,
// a key trap handler that throws out of an ASYNCIFY sleep inside Wait
// (the new calculation on F10 relies on that unwinding to the screen loop),
// the page's wishes for a netlist answered from inside a wait, and the
// page's simulator results as the program gets them.

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/web/web_backend.h"
#include "platform/web/web_keys.h"

namespace {

using namespace kanalsim;

struct Abandon : std::runtime_error {
    Abandon() : std::runtime_error("abandon") {}
};

// clang-format off
EM_JS(void, press_later, (const char* name, int ms), {
    const n = UTF8ToString(name);
    setTimeout(() => kanalsimHost.pushKey({ name: n, codePoint: -1, modifiers: 0 }), ms);
});
EM_JS(void, wish_netlist_later, (int ms), {
    setTimeout(() => kanalsimHost.wishNetlist(), ms);
});
EM_JS(int, netlist_answers, (), {
    return kanalsimHost.netlistAnswers;
});
EM_JS(void, queue_simulation_answer, (const char* json), {
    kanalsimSimulator.answers.push(JSON.parse(UTF8ToString(json)));
});
EM_JS(void, set_simulator_availability, (int code), {
    kanalsimSimulator.availabilityCode = code;
});
// clang-format on

// Each line: the key as the program reads it, in hex bytes ("-" for none).
int PrintKeys(int argc, char** argv) {
    for (int i = 2; i + 2 < argc; i += 3) {
        const Key k = KeyFromDomKeyDown(argv[i], std::atol(argv[i + 1]), std::atoi(argv[i + 2]));
        std::string hex;
        for (const char c : k) {
            char b[4];
            std::snprintf(b, sizeof b, "%02x", static_cast<unsigned char>(c));
            hex += b;
        }
        std::printf("%s\n", hex.empty() ? "-" : hex.c_str());
    }
    return 0;
}

// Several rounds: F1 arrives during a minute's wait; its handler sleeps once
// more and throws; the caller catches and the backend goes on working.
int TrapThrowsOutOfWait() {
    std::unique_ptr<Platform> platform = CreateWebBackend();
    platform->ArmTrap(TrapKey::F1);
    platform->SetTrapHandler(TrapKey::F1, [&] {
        platform->Wait(0.01);
        throw Abandon();
    });
    for (int round = 0; round < 3; ++round) {
        press_later("F1", 30);
        const double start = platform->Now();
        try {
            platform->Wait(60.0);
            std::printf("round %d: wait ended without the trap\n", round);
        } catch (const Abandon&) {
            std::printf("round %d: caught after %.2f s\n", round, platform->Now() - start);
        }
    }
    // The key poll still yields and sees keys afterwards.
    platform->DisarmTrap(TrapKey::F1);
    press_later("Enter", 20);
    Key k;
    const double start = platform->Now();
    while ((k = platform->ReadKey()).empty() && platform->Now() - start < 60) {}
    std::printf("read after the trap: %s\n", k == key::Char(key::kEnter) ? "Enter" : "nothing");
    return 0;
}

// Each round the page wishes for a netlist during a long wait and gets one
// answer (printed by the page's stand-in) with what is offered then: first
// no source, then a netlist, then a refusal. No wish, no answer.
int AnswerNetlistWishes() {
    std::unique_ptr<Platform> platform = CreateWebBackend();
    const NetlistOffer offers[] = {{}, {true, "* kanalsim\n.op\n.end\n", ""}, {true, "", "Keine sinnvolle Lösung."}};
    for (const NetlistOffer& offer : offers) {
        if (offer.designed) platform->SetNetlistSource([&offer] { return offer; });
        const int before = netlist_answers();
        wish_netlist_later(30);
        const double start = platform->Now();
        while (netlist_answers() == before && platform->Now() - start < 60) platform->Wait(0.5);
    }
    platform->Wait(0.2);
    std::printf("answers: %d\n", netlist_answers());
    return 0;
}

const char* StatusName(SimulationStatus status) {
    switch (status) {
        case SimulationStatus::Done: return "Done";
        case SimulationStatus::NotInstalled: return "NotInstalled";
        case SimulationStatus::Failed: return "Failed";
        case SimulationStatus::TimedOut: return "TimedOut";
    }
    return "?";
}

// Runs a netlist through the backend's simulator for each answer given
// (JSON, as the page's worker sends it) and prints the progress texts seen
// and the result, one line each; "one-file" runs on a page without one.
int Simulate(int argc, char** argv) {
    std::unique_ptr<Platform> platform = CreateWebBackend();
    for (int i = 2; i < argc; ++i) {
        const std::string answer = argv[i];
        set_simulator_availability(answer == "one-file" ? 1 : 0);
        if (answer != "one-file") queue_simulation_answer(answer.c_str());
        const SimulationResult r = platform->Simulate("* netlist " + std::to_string(i - 1) + "\n.op\n.end\n",
                                                      [](const std::string& text) { std::printf("progress: %s\n", text.c_str()); });
        std::string message;  // one line: its breaks spelled out
        for (const char c : r.message) message += c == '\n' ? std::string("\\n") : std::string(1, c);
        std::printf("%s [%s] [%s] %.3f\n", StatusName(r.status), message.c_str(), r.simulator.c_str(), r.seconds);
        for (const auto& [name, value] : r.operatingPoint) std::printf("  %s = %.17g\n", name.c_str(), value);
        for (const AcPoint& p : r.sweep) std::printf("  %.17g Hz: %.17g %+.17g j\n", p.hz, p.re, p.im);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "keys") return PrintKeys(argc, argv);
    if (mode == "trap") return TrapThrowsOutOfWait();
    if (mode == "netlist") return AnswerNetlistWishes();
    if (mode == "simulate") return Simulate(argc, argv);
    std::fprintf(stderr, "usage: keys NAME CODEPOINT MODIFIERS... | trap | netlist | simulate ANSWER...\n");
    return 2;
}
