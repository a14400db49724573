#pragma once
// The 640 x 480 picture of palette indices and the 16-entry palette it is
// shown through.

#include <array>
#include <cstdint>

namespace kanalsim {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Standard VGA colour of a palette index 0..15 (index & 15 for others).
Rgb VgaColour(int index);

// A 6-bit EGA colour value (value mod 64): bits 0-2 blue, green, red at two
// thirds, bits 3-5 blue, green, red at one third of full intensity.
Rgb EgaColour(int value);

class Palette {
public:
    Palette();
    // Entry 0 is the screen background; entries 1..15 never change.
    void SetBackgroundEga(int value) { entries_[0] = EgaColour(value); }
    Rgb operator[](int index) const { return entries_[index & 15]; }
    friend bool operator==(const Palette&, const Palette&) = default;

private:
    std::array<Rgb, 16> entries_{};
};

class Framebuffer {
public:
    static constexpr bool Contains(int x, int y) {
        return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
    }
    // Callers clip; At/Set assume Contains(x, y).
    std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, int colour) {
        pixels_[Index(x, y)] = static_cast<std::uint8_t>(colour & 15);
        written_ = true;
    }
    void Fill(int colour) {
        pixels_.fill(static_cast<std::uint8_t>(colour & 15));
        written_ = true;
    }
    // For writing: counts as a write.
    std::uint8_t* Row(int y) {
        written_ = true;
        return pixels_.data() + Index(0, y);
    }
    const std::uint8_t* Row(int y) const { return pixels_.data() + Index(0, y); }
    const std::uint8_t* Data() const { return pixels_.data(); }

    // A count that moves on with every write (Set, Fill, a writable Row):
    // whoever saw the same count before has seen this very picture, without
    // comparing it. Set only marks the write, so drawing stays one store a
    // pixel; the count catches up here.
    std::uint64_t Changes() const {
        if (written_) {
            ++changes_;
            written_ = false;
        }
        return changes_;
    }

    friend bool operator==(const Framebuffer& a, const Framebuffer& b) { return a.pixels_ == b.pixels_; }

private:
    static constexpr std::size_t Index(int x, int y) {
        return static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x);
    }
    std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels_{};
    mutable std::uint64_t changes_ = 0;
    mutable bool written_ = false;
};

// What a backend shows: the indices and the palette they are read through.
struct Display {
    Framebuffer pixels;
    Palette palette;
};

}  // namespace kanalsim
