#include "draw/turtle.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

namespace kanalsim {

namespace {

// Far beyond the picture, yet every sum of a pen position and a turned step
// stays exact in int64 and in the float coordinates of Screen::Line.
constexpr int kMaxNumber = 32767;
constexpr std::int64_t kCoordinateLimit = 1'000'000;
constexpr int kFullTurn = 360;
constexpr double kPi = 3.14159265358979323846;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsNameChar(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDirection(char c) { return c == 'U' || c == 'D' || c == 'L' || c == 'R'; }

// Walks over a command string one command at a time; failures name the
// command read so far and where it starts.
class CommandReader {
public:
    explicit CommandReader(std::string_view text) : text_(text) {}

    // Skips blanks and marks the start of the next command; false at the end.
    bool NextCommand() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
        start_ = pos_;
        return pos_ < text_.size();
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    char Take() { return pos_ < text_.size() ? text_[pos_++] : '\0'; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    void Expect(char c, std::string_view problem) {
        if (!Accept(c)) Fail(problem);
    }

    // An unsigned decimal number up to kMaxNumber.
    int Number() {
        if (!IsDigit(Peek())) Fail("missing number");
        int value = 0;
        while (IsDigit(Peek())) {
            const int digit = Take() - '0';
            if (value <= kMaxNumber) value = value * 10 + digit;  // stops before it could overflow
        }
        if (value > kMaxNumber) Fail("number too large");
        return value;
    }

    std::string_view Name() {
        const std::size_t begin = pos_;
        while (IsNameChar(Peek())) ++pos_;
        return text_.substr(begin, pos_ - begin);
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        std::ostringstream message;
        message << "turtle: " << problem << ": \"" << text_.substr(start_, pos_ - start_) << "\" at position "
                << start_ << " in \"" << text_ << '"';
        throw TurtleError(message.str());
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t start_ = 0;
};

// TAn, -360..360; a full turn either way is no turn.
int ReadTurn(CommandReader& reader) {
    reader.Take();  // 'T'
    reader.Expect('A', "unknown command");
    const bool negative = reader.Accept('-');
    if (!negative) reader.Accept('+');
    const int degrees = reader.Number();
    if (degrees > kFullTurn) reader.Fail("turn angle outside -360..360");
    if (degrees == kFullTurn) return 0;
    return negative ? -degrees : degrees;
}

// C=name;
std::string_view ReadColourName(CommandReader& reader) {
    reader.Take();  // 'C'
    reader.Expect('=', "missing '=' after C");
    const std::string_view name = reader.Name();
    if (name.empty()) reader.Fail("missing colour name");
    reader.Expect(';', "missing ';' after the colour name");
    return name;
}

// BMx,y
Point ReadAbsolutePoint(CommandReader& reader) {
    reader.Take();  // 'B'
    reader.Take();  // 'M'
    const int x = reader.Number();
    reader.Expect(',', "missing ',' between x and y");
    const int y = reader.Number();
    return {x, y};
}

struct MoveCommand {
    int dx = 0, dy = 0;
    Turtle::PenMode mode = Turtle::PenMode::Draw;
};

// An optional B or N, then Un Dn Ln Rn.
MoveCommand ReadMove(CommandReader& reader) {
    MoveCommand move;
    if (reader.Accept('B'))
        move.mode = Turtle::PenMode::Lift;
    else if (reader.Accept('N'))
        move.mode = Turtle::PenMode::DrawAndReturn;
    const bool prefixed = move.mode != Turtle::PenMode::Draw;

    if (reader.AtEnd()) reader.Fail("prefix without a move");
    const char direction = reader.Take();
    if (!IsDirection(direction)) {
        if (direction == 'M') reader.Fail("M needs the prefix B and no other");
        reader.Fail(prefixed ? "prefix not followed by a move" : "unknown command");
    }
    const int n = reader.Number();
    switch (direction) {
        case 'U': move.dy = -n; break;
        case 'D': move.dy = n; break;
        case 'L': move.dx = -n; break;
        default: move.dx = n; break;
    }
    return move;
}

// Within a tolerance of a half-integer, the value is taken as exactly that,
// so that ties of the exact product stay ties.
double SnapToHalf(double v) {
    const double half = std::round(v * 2) / 2;
    return std::fabs(v - half) <= 1e-9 * std::fmax(1.0, std::fabs(v)) ? half : v;
}

// The default floating-point rounding mode rounds ties to even.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

struct CosSin {
    double cos = 1, sin = 0;
};

// Cosine and sine of every whole degree, computed once: drawing a turned
// symbol would otherwise spend most of its time in std::cos and std::sin.
const CosSin& TurnOf(int turn) {  // turn: 0..359
    static const auto table = [] {
        std::array<CosSin, kFullTurn> t{};
        for (int d = 0; d < kFullTurn; ++d) {
            const double radians = d * kPi / 180.0;
            t[static_cast<std::size_t>(d)] = {std::cos(radians), std::sin(radians)};
        }
        return t;
    }();
    return table[static_cast<std::size_t>(turn)];
}

// The turn angle as 0..359 degrees.
int NormalTurn(int degrees) { return ((degrees % kFullTurn) + kFullTurn) % kFullTurn; }

// Turned counter-clockwise as seen on the screen (y grows downwards).
Point TurnedStep(int dx, int dy, int turn) {
    switch (turn) {  // quarter turns are exact
        case 0: return {dx, dy};
        case 90: return {dy, -dx};
        case 180: return {-dx, -dy};
        case 270: return {-dy, dx};
        default: break;
    }
    const auto [c, s] = TurnOf(turn);
    return {RoundHalfEven(SnapToHalf(dx * c + dy * s)), RoundHalfEven(SnapToHalf(dy * c - dx * s))};
}

bool WithinLimit(std::int64_t v) { return v >= -kCoordinateLimit && v <= kCoordinateLimit; }

}  // namespace

void Turtle::Draw(std::string_view commands) {
    CommandReader reader(commands);
    while (reader.NextCommand()) {
        const char letter = reader.Peek();
        if (letter == 'T') {
            angle_ = ReadTurn(reader);
            turn_ = NormalTurn(angle_);
        } else if (letter == 'C') {
            if (!SetColour(ReadColourName(reader))) reader.Fail("unknown colour variable");
        } else if (letter == 'B' && reader.Peek(1) == 'M') {
            screen_.MoveTo(ReadAbsolutePoint(reader));
        } else {
            const MoveCommand move = ReadMove(reader);
            if (!Move(move.dx, move.dy, move.mode)) reader.Fail("pen leaves the coordinate range");
        }
    }
}

bool Turtle::Move(int dx, int dy, PenMode mode) {
    const Point step = TurnedStep(dx, dy, turn_);
    const Point from = screen_.CurrentPoint();
    const std::int64_t to_x = std::int64_t{from.x} + step.x;
    const std::int64_t to_y = std::int64_t{from.y} + step.y;
    if (!WithinLimit(to_x) || !WithinLimit(to_y)) return false;
    const Point to{static_cast<int>(to_x), static_cast<int>(to_y)};

    if (mode != PenMode::Lift) screen_.PenLine(from, to, pen_colour_);
    screen_.MoveTo(mode == PenMode::DrawAndReturn ? from : to);
    return true;
}

bool Turtle::SetColour(std::string_view name) {
    if (!colours_) return false;
    const std::optional<int> value = colours_(name);
    if (!value) return false;
    pen_colour_ = *value & 15;
    return true;
}

}  // namespace kanalsim
