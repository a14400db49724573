#include "support/design_cases.h"

#include <cmath>
#include <cstdint>
#include <random>

#include "design/solve.h"

namespace kanalsim {

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

int CircuitNumber(Design d, Type type) {
    const int depletion = type == Type::Depletion ? 3 : 0;
    switch (d) {
        case Design::Source: return 1 + depletion;
        case Design::Drain:
        case Design::DrainDivider: return 2 + depletion;
        case Design::Gate:
        case Design::GateDivider: return 3 + depletion;
        case Design::SourceEnhancement: return 7;
        case Design::DrainEnhancement: return 8;
        case Design::GateEnhancement: return 9;
    }
    return 0;
}

int Variant(Design d) { return d == Design::DrainDivider || d == Design::GateDivider ? 1 : 0; }


FinishedDesign Finish(const Case& c) {
    Typed typed = c.typed;
    typed.polarity = c.p ? "p" : "n";
    const Solution solution = SolveDesign(c.design, Enter(c.design, typed));
    return {CircuitNumber(c.design, c.type), Variant(c.design), c.p, solution.Meaningful(), solution.record};
}


std::vector<Case> WorkedExamples() {
    struct Example {
        const char* name;
        Design design;
        Typed typed;
    };
    const Example examples[] = {
        {"Source", Design::Source, Typed{}},
        {"DrainBasic", Design::Drain, Typed{.resistor = 1000}},
        {"DrainDivider", Design::DrainDivider, Typed{.resistor = 1000}},
        {"GateBasic", Design::Gate, Typed{.op = 10, .resistor = 1000}},
        {"GateDivider", Design::GateDivider, Typed{.Ugs = 2, .URs = 6, .resistor = 1000}},
        {"Source", Design::SourceEnhancement, Typed{.Ugs = 2, .S = 25, .resistor = 500}},
        {"Drain", Design::DrainEnhancement, Typed{.op = 10, .S = 25, .resistor = 1000}},
        {"Gate", Design::GateEnhancement, Typed{.Ugs = 2, .URs = 2, .S = 25, .resistor = 1000}},
    };
    std::vector<Case> cases;
    for (const Example& e : examples) {
        const bool enhancement = CircuitNumber(e.design, Type::Junction) >= 7;
        for (Type type : {Type::Junction, Type::Depletion}) {
            if (enhancement && type == Type::Depletion) continue;
            const Type t = enhancement ? Type::Enhancement : type;
            for (bool p : {false, true}) {
                const int n = CircuitNumber(e.design, t);
                cases.push_back({"Circuit" + std::to_string(n) + e.name + (p ? "P" : "N"), e.design, t, p, e.typed,
                                 true});
            }
        }
    }
    return cases;
}

std::vector<Case> SmallRdsDesigns() {
    return {{"SmallRdsSourceN", Design::Source, Type::Junction, false, Typed{.rDS = 3}},
            {"SmallRdsDrainDividerP", Design::DrainDivider, Type::Depletion, true, Typed{.rDS = 4, .resistor = 1000}},
            {"SmallRdsGateBasicN", Design::Gate, Type::Depletion, false, Typed{.op = 10, .rDS = 4, .resistor = 1000}},
            {"SmallRdsCircuit9P", Design::GateEnhancement, Type::Enhancement, true,
             Typed{.Ugs = 2, .URs = 2, .S = 25, .rDS = 4, .resistor = 1000}}};
}

namespace {

// Values a learner would type, in the advised ranges, kept only when the
// design is sound: the FET pinched off with room to spare (UDS at least
// 1.2 times the overdrive 2·ID/S), every resistor across a positive
// voltage, and the enhancement type above its threshold.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : gen_(seed) {}
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(gen_()) / 4294967296.0); }
    float Tenth(double lo, double hi) { return static_cast<float>(std::round(Uniform(lo, hi) * 10) / 10); }
    bool Coin() { return (gen_() & 1u) != 0; }

private:
    std::mt19937 gen_;
};

constexpr int kRandomPerFamily = 8;

}  // namespace

std::vector<Case> RandomDesigns() {
    struct Family {
        const char* name;
        Design design;
    };
    const Family families[] = {{"Source", Design::Source},         {"DrainBasic", Design::Drain},
                               {"DrainDivider", Design::DrainDivider}, {"GateBasic", Design::Gate},
                               {"GateDivider", Design::GateDivider}, {"Circuit7", Design::SourceEnhancement},
                               {"Circuit8", Design::DrainEnhancement},     {"Circuit9", Design::GateEnhancement}};
    Dice dice(20261223);
    std::vector<Case> cases;
    for (const Family& family : families) {
        const bool enhancement = CircuitNumber(family.design, Type::Junction) >= 7;
        for (int i = 0; i < kRandomPerFamily;) {
            const Type type = enhancement ? Type::Enhancement : dice.Coin() ? Type::Depletion : Type::Junction;
            const bool p = dice.Coin();
            Typed t;
            t.UB = dice.Tenth(10, 40);
            t.ID = dice.Tenth(1, 6);
            t.S = enhancement ? dice.Tenth(10, 30) : dice.Tenth(2, 5);
            t.Ugs = enhancement ? dice.Tenth(1, 3) : dice.Tenth(1, 5);
            t.rDS = dice.Tenth(10, 50);
            t.fgu = static_cast<float>(std::round(dice.Uniform(15, 300)));
            t.resistor = static_cast<float>(std::round(dice.Uniform(100, 2000)));
            const double UB = t.UB, Ugs = t.Ugs, overdrive = 2.0 * t.ID / t.S, room = 1.2 * overdrive;
            bool sound = !enhancement || Ugs > room;
            switch (family.design) {
                case Design::Source:
                case Design::SourceEnhancement:
                    t.op = dice.Tenth(0.3 * UB, 0.7 * UB);  // UD0
                    sound = sound && t.op - (enhancement ? 0 : Ugs) > room;
                    break;
                case Design::Drain:
                case Design::DrainDivider:
                case Design::DrainEnhancement:
                    t.op = dice.Tenth(0.3 * UB, 0.7 * UB);  // US0
                    sound = sound && UB - t.op > room &&
                            (enhancement ? t.op + Ugs < UB - 0.5 : t.op - Ugs > 0.5);
                    break;
                case Design::Gate:
                    t.op = dice.Tenth(0.3 * (UB - Ugs), 0.6 * (UB - Ugs));  // UDS
                    sound = sound && t.op > room && UB - t.op - Ugs > 0.5;
                    break;
                case Design::GateDivider:
                case Design::GateEnhancement:
                    t.URs = enhancement ? dice.Tenth(1, 3) : dice.Tenth(Ugs + 0.5, Ugs + 4);
                    t.op = dice.Tenth(0.3 * (UB - t.URs), 0.6 * (UB - t.URs));  // UDS
                    sound = sound && t.op > room && UB - t.URs - t.op > 0.5 &&
                            (enhancement ? t.URs + Ugs < UB - 0.5 : t.URs - Ugs > 0.5);
                    break;
            }
            if (!sound) continue;
            cases.push_back({"Random" + std::string(family.name) + std::to_string(i) + (p ? "P" : "N"),
                             family.design, type, p, t});
            ++i;
        }
    }
    return cases;
}

}  // namespace kanalsim
