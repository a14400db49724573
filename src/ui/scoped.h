#pragma once
// State a drawing changes for a while and must give back on every way out,
// thrown exceptions included (quit, abandoned entry, a new calculation).

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "draw/screen.h"
#include "platform/platform.h"

namespace kanalsim {

// Sets a value for the guard's lifetime and restores the old one.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& place, T value) : place_(place), saved_(std::exchange(place, std::move(value))) {}
    ~ScopedValue() { place_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& place_;
    T saved_;
};

// Disarms key traps for the guard's lifetime and re-arms those that were
// armed.
class [[nodiscard]] ScopedTrapsDisarmed {
public:
    ScopedTrapsDisarmed(Platform& platform, std::initializer_list<TrapKey> keys) : platform_(platform) {
        for (TrapKey key : keys) {
            if (!platform.TrapArmed(key)) continue;
            platform.DisarmTrap(key);
            rearm_[count_++] = key;
        }
    }
    ~ScopedTrapsDisarmed() {
        for (std::size_t i = 0; i < count_; ++i) platform_.ArmTrap(rearm_[i]);
    }
    ScopedTrapsDisarmed(const ScopedTrapsDisarmed&) = delete;
    ScopedTrapsDisarmed& operator=(const ScopedTrapsDisarmed&) = delete;

private:
    Platform& platform_;
    std::array<TrapKey, kTrapKeyCount> rearm_{};
    std::size_t count_ = 0;
};

}  // namespace kanalsim
