// Captures the kanalsim window from an X server and, given PNGs of the
// pictures it may show, waits until it shows one of them.
//
//   x11_capture [--window ID | --name TITLE] --out FILE.png
//               [--compare EXPECTED.png]... [--timeout-ms MS] [--first]
//               [--ignore X,Y,W,H]... [--area X,Y,W,H] [--notice]
//
// The window may show the picture at any whole-number scale; each window
// pixel is compared with the picture pixel it enlarges. --compare (given
// once per allowed picture) captures until two captures in a row are
// identical and equal one of them: a settled frame, not a moment caught
// between two drawing steps. --first takes the first capture that equals
// one instead and prints when it was taken (for start-up timing). --name
// waits up to the timeout for the window to appear. --ignore leaves a box of
// the picture out of every comparison (a prompt that blinks, say).
// --area says the picture fills that box of a window of any size, scaled
// by any factor: everything around it must be black, and inside it the
// window pixel at each picture pixel's centre must show that pixel.
// --notice waits for a settled capture with the window's notice panel
// (its background #202040, a colour of no palette) instead of comparing.
// Prints the matching picture's file (and with --first, "at UNIX_NS").
// Exit status: 0 match (or captured), 1 no match, 2 usage or X error. On no
// match the closest capture goes to --out and a summary to --out + ".txt".

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
constexpr int kPollMs = 15;
constexpr int kFirstPollMs = 1;

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Options {
    std::optional<Window> window;
    std::string name = "kanalsim";
    std::string out;
    std::vector<std::string> compare;
    int timeout_ms = 20000;
    bool first = false;
    std::vector<Box> ignore;
    std::optional<Box> area;
    bool notice = false;
};

Box ParseBox(const std::string& v);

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
            o.compare.push_back(value());
        } else if (arg == "--timeout-ms") {
            o.timeout_ms = ToInt(value(), "--timeout-ms");
        } else if (arg == "--ignore") {
            o.ignore.push_back(ParseBox(value()));
        } else if (arg == "--area") {
            o.area = ParseBox(value());
        } else if (arg == "--notice") {
            o.notice = true;
        } else if (arg == "--first") {
            o.first = true;
        } else {
            Usage("unknown argument: " + std::string(arg));
        }
    }
    if (o.out.empty()) Usage("--out FILE.png is required");
    if (o.first && o.compare.empty()) Usage("--first needs --compare");
    if (o.notice && !o.compare.empty()) Usage("--notice compares nothing");
    return o;
}

Box ParseBox(const std::string& v) {
    Box b;
    char tail = 0;
    if (std::sscanf(v.c_str(), "%d,%d,%d,%d%c", &b.x, &b.y, &b.w, &b.h, &tail) != 4) Usage("bad box (X,Y,W,H): " + v);
    return b;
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
    Capturer(const Options& o, Clock::time_point deadline)
        : display_(XOpenDisplay(nullptr)), name_(o.name), any_size_(o.area.has_value() || o.notice || o.compare.empty()) {
        if (!display_) throw std::runtime_error("cannot open the X display (DISPLAY unset?)");
        XSetErrorHandler(OnXError);
        by_name_ = !o.window;
        for (;;) {
            std::optional<Window> w = o.window;
            if (!w) w = FindByName(display_, DefaultRootWindow(display_), o.name);
            if (w) {
                window_ = *w;
                return;
            }
            if (Clock::now() >= deadline) throw std::runtime_error("no window named \"" + o.name + "\"");
            std::this_thread::sleep_for(std::chrono::milliseconds(kFirstPollMs));
        }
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
            // SDL may replace a new window by another of the same name
            // (when its renderer needs other visuals): look again.
            if (by_name_) {
                g_x_error = 0;
                if (auto w = FindByName(display_, DefaultRootWindow(display_), name_)) window_ = *w;
            }
            return std::nullopt;
        }
        const int w = attributes.width, h = attributes.height;
        if (!any_size_ && (w < kWidth || w % kWidth != 0 || h * kWidth != w * kHeight)) {
            problem = "window is " + std::to_string(w) + "x" + std::to_string(h) + ", not a multiple of 640x480";
            return std::nullopt;
        }
        XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                  AllPlanes, ZPixmap);
        XSync(display_, False);
        if (!image || g_x_error) {
            if (image) XDestroyImage(image);
            problem = "XGetImage failed (window not viewable?), X error " + std::to_string(g_x_error);
            return std::nullopt;
        }
        RgbImage rgb{w, h, std::vector<Rgb>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h))};
        // Read 32-bit pixels straight from the image: XGetPixel costs a call
        // per pixel, too slow for timing the first frame.
        const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
        for (int y = 0; y < h; ++y) {
            const char* row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
            for (int x = 0; x < w; ++x) {
                unsigned long p = 0;
                if (direct) {
                    std::uint32_t v = 0;
                    std::memcpy(&v, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
                    p = v;
                } else {
                    p = XGetPixel(image, x, y);
                }
                rgb.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = {
                    Channel(p, image->red_mask), Channel(p, image->green_mask), Channel(p, image->blue_mask)};
            }
        }
        XDestroyImage(image);
        return rgb;
    }

private:
    ::Display* display_;
    std::string name_;
    bool any_size_;
    bool by_name_ = false;
    Window window_ = 0;
};

struct Difference {
    long count = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
    int first_x = -1, first_y = -1;
};

void Count(Difference& d, int x, int y) {
    if (d.count++ == 0) d.first_x = x, d.first_y = y;
    d.left = std::min(d.left, x);
    d.right = std::max(d.right, x);
    d.top = std::min(d.top, y);
    d.bottom = std::max(d.bottom, y);
}

// The picture in `area` at any scale: black around it, each picture
// pixel's centre in its colour.
Difference CompareInArea(const RgbImage& expected, const RgbImage& actual, const Box& area) {
    Difference d{0, actual.width, actual.height, -1, -1, -1, -1};
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x)
            if (!area.Contains(x, y) && !(actual.At(x, y) == Rgb{})) Count(d, x, y);
    for (int py = 0; py < kHeight; ++py)
        for (int px = 0; px < kWidth; ++px) {
            const int x = area.x + (2 * px + 1) * area.w / (2 * kWidth);
            const int y = area.y + (2 * py + 1) * area.h / (2 * kHeight);
            if (x >= actual.width || y >= actual.height || !(actual.At(x, y) == expected.At(px, py))) Count(d, x, y);
        }
    return d;
}

long NoticePixels(const RgbImage& actual) {
    return std::count(actual.pixels.begin(), actual.pixels.end(), Rgb{0x20, 0x20, 0x40});
}

// Window pixel (x, y) shows picture pixel (x / scale, y / scale).
Difference Compare(const RgbImage& expected, const RgbImage& actual, const std::vector<Box>& ignore) {
    const int scale = actual.width / kWidth;
    Difference d{0, actual.width, actual.height, -1, -1, -1, -1};
    auto ignored = [&ignore](int px, int py) {
        return std::any_of(ignore.begin(), ignore.end(), [=](const Box& b) { return b.Contains(px, py); });
    };
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x) {
            if (expected.At(x / scale, y / scale) == actual.At(x, y) || ignored(x / scale, y / scale)) continue;
            Count(d, x, y);
        }
    return d;
}

std::string Hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

struct Closest {
    std::optional<RgbImage> capture;
    Difference difference;
    std::size_t expected = 0;
};

void Report(const Options& o, const std::vector<RgbImage>& expected, const Closest& closest, int captures,
            const std::string& problem) {
    std::string summary = "window shows none of the " + std::to_string(expected.size()) +
                          " allowed pictures as a settled frame within " + std::to_string(o.timeout_ms) + " ms (" +
                          std::to_string(captures) + " captures)\n";
    if (closest.capture) {
        const Difference& d = closest.difference;
        const RgbImage& want = expected[closest.expected];
        const int scale = closest.capture->width / kWidth;
        kanalsim::WritePng(*closest.capture, o.out);
        summary += "closest capture: " + o.out + " (" + o.compare[closest.expected] + ", scale " +
                   std::to_string(scale) + ")\n";
        summary += "differing pixels: " + std::to_string(d.count) + " of " +
                   std::to_string(closest.capture->width * closest.capture->height) + "\n";
        if (d.count > 0) {
            summary += "bounding box: x " + std::to_string(d.left) + ".." + std::to_string(d.right) + ", y " +
                       std::to_string(d.top) + ".." + std::to_string(d.bottom) + "\n";
            const bool whole = !o.area && d.first_x / scale < kWidth && d.first_y / scale < kHeight;
            summary += "first difference at (" + std::to_string(d.first_x) + ", " + std::to_string(d.first_y) +
                       "): expected " + (whole ? Hex(want.At(d.first_x / scale, d.first_y / scale)) : "(see --area)") +
                       ", window " + Hex(closest.capture->At(d.first_x, d.first_y)) + "\n";
        } else {
            summary += "it matched, but the next capture differed each time (never settled)\n";
        }
    } else {
        summary += "no capture succeeded: " + problem + "\n";
    }
    std::fputs(summary.c_str(), stderr);
    if (std::FILE* f = std::fopen((o.out + ".txt").c_str(), "w")) {
        std::fputs(summary.c_str(), f);
        std::fclose(f);
    }
}

long long UnixNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A settled frame with the notice panel on it, written to --out.
int WaitForNotice(const Options& o, Capturer& capturer, Clock::time_point deadline) {
    std::string problem;
    std::optional<RgbImage> previous, last;
    for (;;) {
        std::optional<RgbImage> shot = capturer.Capture(problem);
        if (shot && previous && *shot == *previous && NoticePixels(*shot) >= 200) {
            kanalsim::WritePng(*shot, o.out);
            std::printf("notice: %ld pixels\n", NoticePixels(*shot));
            return 0;
        }
        if (shot) last = shot;
        previous = std::move(shot);
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    if (last) kanalsim::WritePng(*last, o.out);
    std::fprintf(stderr, "no notice within %d ms (last capture %s)%s\n", o.timeout_ms, o.out.c_str(),
                 problem.empty() ? "" : (": " + problem).c_str());
    return 1;
}

int Run(const Options& o) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(o.timeout_ms);
    std::vector<RgbImage> expected;
    for (const std::string& file : o.compare) {
        expected.push_back(kanalsim::ReadPng(file));
        if (expected.back().width != kWidth || expected.back().height != kHeight)
            throw std::runtime_error(file + " is not 640x480");
    }
    Capturer capturer(o, deadline);
    std::string problem;
    if (o.notice) return WaitForNotice(o, capturer, deadline);
    if (expected.empty()) {
        const std::optional<RgbImage> shot = capturer.Capture(problem);
        if (!shot) throw std::runtime_error(problem);
        kanalsim::WritePng(*shot, o.out);
        return 0;
    }

    Closest closest;
    std::optional<RgbImage> previous;
    int captures = 0;
    for (;;) {
        const long long taken_at = UnixNanoseconds();
        std::optional<RgbImage> shot = capturer.Capture(problem);
        ++captures;
        if (shot) {
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const Difference d =
                    o.area ? CompareInArea(expected[i], *shot, *o.area) : Compare(expected[i], *shot, o.ignore);
                const bool settled = o.first || (previous && *previous == *shot);
                if (d.count == 0 && settled) {
                    std::printf("%s", o.compare[i].c_str());
                    if (o.first) std::printf(" at %lld", taken_at);
                    std::printf("\n");
                    return 0;
                }
                if (!closest.capture || d.count < closest.difference.count) closest = {shot, d, i};
            }
        }
        previous = std::move(shot);
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(o.first ? kFirstPollMs : kPollMs));
    }
    Report(o, expected, closest, captures, problem);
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
