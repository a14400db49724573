/*
 * Draws the circuit symbols of three FET types, upright and turned, from constant turtle strings.
 * Each public function only picks a string set; one common routine sends the body, the arrow for
 * the polarity and the closing part. All moves are relative, so each string starts where the one
 * before it left the pen, and a changed length shifts everything after it.
 */
#include "encyclopedia/fet_symbols.h"

#include <span>

#include "draw/turtle.h"

namespace kanalsim {

namespace {

// The turtle strings of one symbol, sent in this order: body, the arrow of
// the polarity, closing.
struct SymbolStrings {
    // The spans only refer to the arrays, which therefore need static storage. An empty closing
    // span sends nothing.
    std::span<const std::string_view> body;
    std::string_view arrow_n;
    std::string_view arrow_p;
    std::span<const std::string_view> closing;
};

constexpr std::string_view kJfetBody[] = {"TA0BL2NU11D11R1NU22U4NL25", "BU15R10U11BD26ND10L10"};
// The arrow strings also carry the last moves: from (-1, 7) either one leads to (9, 18). The pen
// reaches the foot of the source lead only with "n" or "p".
constexpr SymbolStrings kJfet{kJfetBody, "L2TA155NR6TA205NR6TA0BR12BD11",
                              "BL9TA25NR6TA335NR6TA0BR7BR12BD11", {}};

constexpr std::string_view kMosDepletionBody[] = {"TA0BL4NU9D7NL25", "BR3U18R1D22L1U11NR8",
                                                  "BU8R9U11BD20D7NL9", "D1L1U2R2D2L1D9"};
// Both arrows return to their starting point. The head for "n" is built from 25 and 335 degrees,
// where the junction FET uses 155 and 205, because this arrow sits on the bulk lead to the right
// of the channel, not on the gate lead to its left.
constexpr SymbolStrings kMosDepletion{kMosDepletionBody, "BU18BL7TA25NR6TA335NR6TA0BR7BD18",
                                      "BU18TA155NR6TA205NR7TA0BD18", {}};

// The channel bar is three 6-pixel pieces with 2-pixel gaps, covering the same height from -11 to
// 11 as the depletion type's unbroken bar.
constexpr std::string_view kMosEnhancementBody[] = {"TA0BL4NU9D7NL25", "BU4BR3U6R1D6L1U3NR8",
                                                    "BU5U6R1D6 BL1BD16U6R1D6", "BU19R8U10BD18D8NL8",
                                                    "D1L1U2R2D2L1D9"};
constexpr SymbolStrings kMosEnhancement{kMosEnhancementBody, "BU18BL7TA25NR6TA335NR6TA0BR7BD18",
                                        "BU18TA155NR6TA205NR6TA0BD18", {}};

// The turned forms draw in turned coordinates (TA90) and turn back at the end.
constexpr std::string_view kTurnBack[] = {"TA0"};

constexpr std::string_view kJfetTurnedBody[] = {"TA90BL2ND11U11R1ND22D4NL42", "R10NU15BD15ND15L10"};
// Arrow angles are absolute, so the turned forms add 90 to the upright ones: 155 becomes 245, and
// 335 becomes 425, that is 65.
constexpr SymbolStrings kJfetTurned{kJfetTurnedBody, "U15L2TA245NR6TA295NR6TA90BR12BD15",
                                    "U15BL9TA115NR6TA65NR6TA90BR7BR12BD15", kTurnBack};

constexpr std::string_view kMosDepletionTurnedBody[] = {"TA90BL5U7NL40D16", "BD2BR3U22R1D22BU19R8NU15D8NL8",
                                                        "BU7L1U2R2D2L1BD7"};
constexpr std::string_view kMosTurnedClosing[] = {"BD8NL8ND15", "TA0"};
constexpr SymbolStrings kMosDepletionTurned{kMosDepletionTurnedBody, "BL7TA115NR6TA65NR6TA90BR7",
                                            "BL1TA245NR6TA295NR6TA90BR1", kMosTurnedClosing};

constexpr std::string_view kMosEnhancementTurnedBody[] = {"TA90BL5U7NL40D16", "BU9BR3ND3U3R1D6L1U3NR9",
                                                          "BU5U6R1D6 BL1BD16U6R1D6", "BU19R8NU15D8BD8",
                                                          "BU15L1U2R2D2L1BD7"};
constexpr SymbolStrings kMosEnhancementTurned{kMosEnhancementTurnedBody, "BL7TA115NR6TA65NR6TA90BR7",
                                              "TA245NR6TA295NR6TA90", kMosTurnedClosing};

void DrawSymbol(Turtle& turtle, const SymbolStrings& symbol, std::string_view polarity) {
    turtle.Draw("C=fgWhite;");
    for (const std::string_view part : symbol.body) turtle.Draw(part);
    if (polarity == "n") turtle.Draw(symbol.arrow_n);
    if (polarity == "p") turtle.Draw(symbol.arrow_p);
    for (const std::string_view part : symbol.closing) turtle.Draw(part);
}

}  // namespace

void DrawJfetSymbol(Turtle& turtle, std::string_view polarity) { DrawSymbol(turtle, kJfet, polarity); }

void DrawMosDepletionSymbol(Turtle& turtle, std::string_view polarity) {
    DrawSymbol(turtle, kMosDepletion, polarity);
}

void DrawMosEnhancementSymbol(Turtle& turtle, std::string_view polarity) {
    DrawSymbol(turtle, kMosEnhancement, polarity);
}

void DrawJfetSymbolTurned(Turtle& turtle, std::string_view polarity) {
    DrawSymbol(turtle, kJfetTurned, polarity);
}

void DrawMosDepletionSymbolTurned(Turtle& turtle, std::string_view polarity) {
    DrawSymbol(turtle, kMosDepletionTurned, polarity);
}

void DrawMosEnhancementSymbolTurned(Turtle& turtle, std::string_view polarity) {
    DrawSymbol(turtle, kMosEnhancementTurned, polarity);
}

}  // namespace kanalsim
