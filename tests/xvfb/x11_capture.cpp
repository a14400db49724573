// Captures the kanalsim window from an X server and, given a PNG of the
// expected picture, compares the two pixel for pixel.
//
//   x11_capture [--window ID | --name TITLE] --out FILE.png
//               [--compare EXPECTED.png [--tries N] [--interval-ms MS]]
//               [--wait-edge [--timeout-ms MS] [--steady-ms MS]]
//
// --compare takes up to N captures MS apart and stops at the first exact
// match; the picture blinks, so one capture may catch a moment the expected
// picture does not show. --wait-edge polls quickly instead and returns as
// soon as a match follows a mismatch (the blink has just switched off), or
// once every capture matched for --steady-ms (nothing visible blinks).
// Exit status: 0 match (or captured), 1 no match, 2 usage or X error. On no
// match the closest capture goes to --out and a summary to --out + ".txt".

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/image/png.h"

namespace {

using kanalsim::Rgb;
using kanalsim::RgbImage;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kPollMs = 10;

struct Options {
    std::optional<Window> window;
    std::string name = "kanalsim";
    std::string out;
    std::string compare;
    int tries = 8;
    int interval_ms = 70;
    bool wait_edge = false;
    int timeout_ms = 3000;
    int steady_ms = 500;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "x11_capture: %s\n", problem.c_str());
    std::exit(2);
}

int ToInt(const std::string& text, const char* what) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used, 0);
        if (used == text.size() && value >= 0) return value;
    } catch (const std::exception&) {
    }
    Usage(std::string("bad ") + what + ": " + text);
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--window") {
            const std::string v = value();
            try {
                std::size_t used = 0;
                o.window = static_cast<Window>(std::stoul(v, &used, 0));
                if (used != v.size()) throw std::invalid_argument(v);
            } catch (const std::exception&) {
                Usage("bad window id: " + v);
            }
        } else if (arg == "--name") {
            o.name = value();
        } else if (arg == "--out") {
            o.out = value();
        } else if (arg == "--compare") {
            o.compare = value();
        } else if (arg == "--tries") {
            o.tries = std::max(1, ToInt(value(), "--tries"));
        } else if (arg == "--interval-ms") {
            o.interval_ms = ToInt(value(), "--interval-ms");
        } else if (arg == "--wait-edge") {
            o.wait_edge = true;
        } else if (arg == "--timeout-ms") {
            o.timeout_ms = ToInt(value(), "--timeout-ms");
        } else if (arg == "--steady-ms") {
            o.steady_ms = ToInt(value(), "--steady-ms");
        } else {
            Usage("unknown argument: " + std::string(arg));
        }
    }
    if (o.out.empty()) Usage("--out FILE.png is required");
    if (o.wait_edge && o.compare.empty()) Usage("--wait-edge needs --compare");
    return o;
}

// Xlib's default handler ends the process; a window that is not (yet)
// viewable should only cost one capture.
int g_x_error = 0;
int OnXError(::Display*, XErrorEvent* event) {
    g_x_error = event->error_code;
    return 0;
}

std::optional<Window> FindByName(::Display* x, Window under, const std::string& name) {
    char* title = nullptr;
    if (XFetchName(x, under, &title) && title) {
        const bool same = name == title;
        XFree(title);
        if (same) return under;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, under, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) found = FindByName(x, children[i], name);
    if (children) XFree(children);
    return found;
}

// Scales a channel of any width to 8 bits, as the visual's masks describe it.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    const unsigned long v = (pixel & mask) >> shift;
    return static_cast<std::uint8_t>(max == 255 ? v : (v * 255 + max / 2) / max);
}

class Capturer {
public:
    explicit Capturer(const Options& o) : display_(XOpenDisplay(nullptr)) {
        if (!display_) throw std::runtime_error("cannot open the X display (DISPLAY unset?)");
        XSetErrorHandler(OnXError);
        const std::optional<Window> w = o.window ? o.window : FindByName(display_, DefaultRootWindow(display_), o.name);
        if (!w) throw std::runtime_error("no window named \"" + o.name + "\"");
        window_ = *w;
    }
    Capturer(const Capturer&) = delete;
    Capturer& operator=(const Capturer&) = delete;
    ~Capturer() { XCloseDisplay(display_); }

    // The client area only: the window's own pixels, wherever it is placed.
    std::optional<RgbImage> Capture(std::string& problem) {
        g_x_error = 0;
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window_, &attributes) || g_x_error) {
            problem = "window attributes unavailable";
            return std::nullopt;
        }
        if (attributes.width != kWidth || attributes.height != kHeight) {
            problem = "window is " + std::to_string(attributes.width) + "x" + std::to_string(attributes.height) +
                      ", not 640x480";
            return std::nullopt;
        }
        XImage* image = XGetImage(display_, window_, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
        XSync(display_, False);
        if (!image || g_x_error) {
            if (image) XDestroyImage(image);
            problem = "XGetImage failed (window not viewable?), X error " + std::to_string(g_x_error);
            return std::nullopt;
        }
        RgbImage rgb{kWidth, kHeight, std::vector<Rgb>(static_cast<std::size_t>(kWidth * kHeight))};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                rgb.pixels[static_cast<std::size_t>(y * kWidth + x)] = {
                    Channel(p, image->red_mask), Channel(p, image->green_mask), Channel(p, image->blue_mask)};
            }
        XDestroyImage(image);
        return rgb;
    }

private:
    ::Display* display_;
    Window window_ = 0;
};

struct Difference {
    long count = 0;
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    int first_x = -1, first_y = -1;
};

Difference Compare(const RgbImage& expected, const RgbImage& actual) {
    Difference d;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (expected.At(x, y) == actual.At(x, y)) continue;
            if (d.count++ == 0) d.first_x = x, d.first_y = y;
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.top = std::min(d.top, y);
            d.bottom = std::max(d.bottom, y);
        }
    return d;
}

std::string Hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

void Report(const Options& o, const RgbImage& expected, const RgbImage* closest, const Difference& d,
            int captures, const std::string& problem) {
    std::string summary = "window does not match " + o.compare + " after " + std::to_string(captures) +
                          " captures\n";
    if (closest) {
        kanalsim::WritePng(*closest, o.out);
        summary += "closest capture: " + o.out + "\n";
        summary += "differing pixels: " + std::to_string(d.count) + " of " + std::to_string(kWidth * kHeight) + "\n";
        summary += "bounding box: x " + std::to_string(d.left) + ".." + std::to_string(d.right) + ", y " +
                   std::to_string(d.top) + ".." + std::to_string(d.bottom) + "\n";
        summary += "first difference at (" + std::to_string(d.first_x) + ", " + std::to_string(d.first_y) +
                   "): expected " + Hex(expected.At(d.first_x, d.first_y)) + ", window " +
                   Hex(closest->At(d.first_x, d.first_y)) + "\n";
    } else {
        summary += "no capture succeeded: " + problem + "\n";
    }
    std::fputs(summary.c_str(), stderr);
    if (std::FILE* f = std::fopen((o.out + ".txt").c_str(), "w")) {
        std::fputs(summary.c_str(), f);
        std::fclose(f);
    }
}

int Run(const Options& o) {
    Capturer capturer(o);
    std::string problem;
    if (o.compare.empty()) {
        const std::optional<RgbImage> shot = capturer.Capture(problem);
        if (!shot) throw std::runtime_error(problem);
        kanalsim::WritePng(*shot, o.out);
        return 0;
    }

    const RgbImage expected = kanalsim::ReadPng(o.compare);
    if (expected.width != kWidth || expected.height != kHeight) throw std::runtime_error(o.compare + " is not 640x480");
    std::optional<RgbImage> closest;
    Difference best;
    int captures = 0;
    const auto start = Clock::now();
    auto elapsed_ms = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    bool mismatch_seen = false;
    auto steady_since = Clock::now();
    for (;;) {
        ++captures;
        if (std::optional<RgbImage> shot = capturer.Capture(problem)) {
            const Difference d = Compare(expected, *shot);
            if (d.count == 0) {
                if (!o.wait_edge || mismatch_seen) return 0;
                const auto steady = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - steady_since);
                if (steady.count() >= o.steady_ms) return 0;
            } else {
                mismatch_seen = true;
                steady_since = Clock::now();
            }
            if (!closest || d.count < best.count) closest = std::move(shot), best = d;
        } else {
            steady_since = Clock::now();
        }
        const bool done = o.wait_edge ? elapsed_ms() >= o.timeout_ms : captures >= o.tries;
        if (done) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(o.wait_edge ? kPollMs : o.interval_ms));
    }
    Report(o, expected, closest ? &*closest : nullptr, best, captures, problem);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "x11_capture: %s\n", e.what());
        return 2;
    }
}
