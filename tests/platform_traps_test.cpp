// Key traps: caught keys never reach a key read, handlers run inside waits
// and polls, keys keep their order, and handlers do not nest.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace kanalsim {
namespace {

ScriptItem Press(Key k) { return {ScriptItem::Kind::Press, std::move(k), {}, 0}; }
ScriptItem Pause(double s) { return {ScriptItem::Kind::Wait, {}, {}, s}; }
const Key kF1 = key::FunctionKey(1);
const Key kF2 = key::FunctionKey(2);
const Key kF10 = key::FunctionKey(10);
const Key kLeft = key::Extended(key::kLeft);
const Key kRight = key::Extended(key::kRight);

// Reads keys until the script ends, as a screen's key loop would, and
// notes each key in the log.
void ReadAll(Platform& p, std::string& log) {
    try {
        for (;;) {
            Key k = p.ReadKey();
            if (!k.empty()) log += (key::IsExtended(k) ? "ext" + std::to_string(key::ScanCode(k)) : k) + ";";
            p.Wait(0.2);
        }
    } catch (const InputEnded&) {
    }
}

// A handler that, like a notes panel, waits for one key and uses it up.
std::function<void()> PanelHandler(Platform& p, std::string& log, const std::string& name) {
    return [&p, &log, name] {
        log += name + "(";
        Key k;
        while ((k = p.ReadKey()).empty()) p.Wait(0.05);
        log += k + ");";
    };
}

TEST(Traps, TrappedKeyRunsHandlerInOrderAndNeverReachesARead) {
    HeadlessBackend p({Press("a"), Press(kF1), Press("b")});
    std::string log;
    p.ArmTrap(TrapKey::F1);
    p.SetTrapHandler(TrapKey::F1, [&] { log += "F1;"; });
    ReadAll(p, log);
    EXPECT_EQ(log, "a;F1;b;");
}

TEST(Traps, UnarmedTrapKeysArriveAsExtendedKeys) {
    HeadlessBackend p({Press(kF1), Press(kLeft)});
    std::string log;
    p.SetTrapHandler(TrapKey::F1, [&] { log += "F1;"; });  // installed, not armed
    ReadAll(p, log);
    EXPECT_EQ(log, "ext59;ext75;");
}

TEST(Traps, EachTrapKeyHasItsOwnTrap) {
    HeadlessBackend p({Press(kF1), Press(kF2), Press(kF10), Press(kLeft), Press(kRight), Press("z")});
    std::string log;
    const std::pair<TrapKey, const char*> traps[] = {
        {TrapKey::F1, "F1"}, {TrapKey::F10, "F10"}, {TrapKey::Left, "L"}, {TrapKey::Right, "R"}};
    for (const auto& [trap, name] : traps) {
        p.ArmTrap(trap);
        p.SetTrapHandler(trap, [&log, n = std::string(name)] { log += n + ";"; });
    }
    ReadAll(p, log);  // F2 is not armed: it is read
    EXPECT_EQ(log, "F1;ext60;F10;L;R;z;");
}

TEST(Traps, HandlerRunsInsideAWaitAndItsTimeCountsAgainstTheWait) {
    HeadlessBackend p({Pause(0), Press(kF10), Pause(0.3), Press("k")});
    std::string log;
    p.ArmTrap(TrapKey::F10);
    p.SetTrapHandler(TrapKey::F10, PanelHandler(p, log, "F10"));
    p.Wait(0.2);
    EXPECT_EQ(log, "F10(k);");
    // The handler waited for its key until 0.3 s, past the wait's end.
    EXPECT_NEAR(p.Now(), 0.3, 0.051);
}

TEST(Traps, KeyArrivingDuringAWaitIsServedAtOnce) {
    HeadlessBackend p({Pause(0.3), Press(kLeft)});
    double ran_at = -1;
    p.ArmTrap(TrapKey::Left);
    p.SetTrapHandler(TrapKey::Left, [&] { ran_at = p.Now(); });
    p.Wait(1.0);
    EXPECT_NEAR(ran_at, 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(p.Now(), 1.0);
}

TEST(Traps, ServeTrapsRunsAHandlerBetweenDrawingSteps) {
    HeadlessBackend p({Pause(0), Press(kF10)});  // pressed while the program draws
    int runs = 0;
    p.ArmTrap(TrapKey::F10);
    p.SetTrapHandler(TrapKey::F10, [&] { ++runs; });
    p.ServeTraps();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(p.Now(), 0.0);
}

TEST(Traps, KeyCaughtBeforeItsHandlerIsInstalledActsOnceItIs) {
    // Armed while a screen is still being drawn; the handler comes later.
    HeadlessBackend p({Pause(0), Press(kLeft), Press("x")});
    std::string log;
    p.ArmTrap(TrapKey::Left);
    p.Wait(0.5);  // caught and kept
    EXPECT_EQ(log, "");
    p.SetTrapHandler(TrapKey::Left, [&] { log += "L;"; });
    ReadAll(p, log);
    EXPECT_EQ(log, "L;x;");
}

TEST(Traps, DisarmingDropsACaughtKey) {
    HeadlessBackend p({Pause(0), Press(kLeft), Press("x")});
    std::string log;
    p.ArmTrap(TrapKey::Left);
    p.Wait(0.5);
    p.DisarmTrap(TrapKey::Left);
    p.ArmTrap(TrapKey::Left);
    p.SetTrapHandler(TrapKey::Left, [&] { log += "L;"; });
    ReadAll(p, log);
    EXPECT_EQ(log, "x;");
}

TEST(Traps, TheKeyClosingAHandlerIsNotPassedOn) {
    HeadlessBackend p({Press(kF1), Press("j"), Press("n")});
    std::string log;
    p.ArmTrap(TrapKey::F1);
    p.SetTrapHandler(TrapKey::F1, PanelHandler(p, log, "F1"));
    ReadAll(p, log);
    EXPECT_EQ(log, "F1(j);n;");
}

TEST(Traps, HandlersDoNotNestAndATrapKeyDuringOneRunsAfterIt) {
    HeadlessBackend p({Press(kF1), Press(kF2), Press("a"), Press("b"), Press("c")});
    std::string log;
    p.ArmTrap(TrapKey::F1);
    p.ArmTrap(TrapKey::F2);
    p.SetTrapHandler(TrapKey::F1, PanelHandler(p, log, "F1"));
    p.SetTrapHandler(TrapKey::F2, PanelHandler(p, log, "F2"));
    ReadAll(p, log);
    EXPECT_EQ(log, "F1(a);F2(b);c;");
}

TEST(Traps, TrapKeysCaughtDuringAHandlerRunAfterItInTheOrderTyped) {
    struct Case {
        const char* script;  // F1, trap keys typed while its panel waits, then plain keys
        const char* log;
    };
    const Case cases[] = {
        {"<F1><F2><F10>abc", "F1(a);F2(b);F10(c);"},
        {"<F1><F10><F2>abc", "F1(a);F10(b);F2(c);"},
        {"<F1><F10><Left><F2>abcd", "F1(a);F10(b);L(c);F2(d);"},
    };
    for (const Case& c : cases) {
        HeadlessBackend p(ParseKeyScript(c.script));
        std::string log;
        const std::pair<TrapKey, const char*> traps[] = {
            {TrapKey::F1, "F1"}, {TrapKey::F2, "F2"}, {TrapKey::F10, "F10"}, {TrapKey::Left, "L"}};
        for (const auto& [trap, name] : traps) {
            p.ArmTrap(trap);
            p.SetTrapHandler(trap, PanelHandler(p, log, name));
        }
        ReadAll(p, log);
        EXPECT_EQ(log, c.log) << c.script;
    }
}

TEST(Traps, AHandlerThatThrowsUnwindsTheWaitAndLeavesTrapsWorking) {
    // A new calculation abandons whatever runs by unwinding to the screen loop.
    HeadlessBackend p({Pause(0), Press(kF10), Pause(0), Press(kF10), Press("x")});
    int runs = 0;
    p.ArmTrap(TrapKey::F10);
    p.SetTrapHandler(TrapKey::F10, [&] {
        ++runs;
        throw std::runtime_error("restart");
    });
    for (int round = 1; round <= 2; ++round) {
        EXPECT_THROW(p.Wait(5.0), std::runtime_error);
        EXPECT_EQ(runs, round);
    }
    EXPECT_EQ(p.ReadKey(), "x");
}

TEST(Traps, KeyWaitingNeverReportsATrappedKey) {
    HeadlessBackend p({Press(kF1), Press("y")});
    int runs = 0;
    p.ArmTrap(TrapKey::F1);
    p.SetTrapHandler(TrapKey::F1, [&] { ++runs; });
    EXPECT_TRUE(p.KeyWaiting());  // "y", right behind the caught F1
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(p.ReadKey(), "y");
}

}  // namespace
}  // namespace kanalsim
