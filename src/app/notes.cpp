#include "app/notes.h"

#include <optional>
#include <span>
#include <string_view>

#include "platform/wait_for_key.h"
#include "ui/frame.h"
#include "ui/program.h"
#include "ui/scoped.h"
#include "ui/screen_text.h"

namespace kanalsim {

namespace {

using enum FontId;

// The program notes are running text in font 35, the printing notes dense
// lines in font 32. The last lines' cells reach y 463: their glyphs must
// not (no brackets or commas in the rights line), or they mark the frame
// line.
constexpr ScreenText kProgramNotes[] = {
    {343, 5, Running, 1,
     "* Das Programm stellt die Grundschaltungen der verschiedenen FET's gegenüber, gibt Anleitungen und berech-", kWhite},
    {354, 5, Running, 1,
     "  net die Schaltungen nach Ihren individuellen Vorgaben. Danach können Sie die Oszillogramme u1 und u2 für", kWhite},
    {365, 5, Running, 1,
     "  maximale sinusförmige Aussteuerung darstellen lassen, dazu die Bode-Diagramme für  u2+phi = f(f) .", kWhite},
    {376, 5, Running, 1, "* Außerdem werden die einzelnen FET-Typen nach Aufbau u. Wirkungsweise erklärt.", kWhite},
    {420, 5, Running, 1, "* kanalsim ist freie Software: Sie dürfen es nutzen, weitergeben und verändern.", kWhite},
    {431, 5, Running, 1, "  Quelltext, Bauanleitung und Hinweise zum Melden von Fehlern: README.md im Quelltext.", kWhite},
    {441, 5, Running, 1, "  Fehler bitte mit der Tastenfolge melden, die zu ihnen führt.", kWhite},
    {452, 5, Running, 1, "kanalsim - Lizenz: MIT - siehe LICENSE im Quelltext. Ohne Gewähr.", kYellow},
};

// The ways this program prints: a colour scheme for paper, then the
// picture of the screen (F12) or the design as a netlist (F9); keys in
// blue at x 338, what they give in yellow at x 433.
constexpr ScreenText kPrintingNotes[] = {
    {343, 5, Label, 0,
     "Die Bildschirmseiten sind VGA-Bilder (640*480 Pixel, 16 Farben). So kommen sie aufs Papier oder in eigene "
     "Unterlagen:", kWhite},
    {353, 5, Label, 0, "1. Eine Farbauswahl für den Druck wählen (Hauptmenü 'f'), dann die gewünschte Seite aufrufen:",
     kWhite},
    {363, 5, Label, 0, "   Hintergrund weiß, Schrift und Darstellungen schwarz", kWhite},
    {373, 5, Label, 0, "   Hintergrund schwarz, Schrift und Darstellungen weiß", kWhite},
    {383, 5, Label, 0, "2. Die Seite als Bild speichern", kWhite},
    {393, 5, Label, 0,
     "   Das Bild kanalsim-JJJJMMTT-HHMMSS.png (640*480, genaue Farben) kommt in den Ordner 'Bilder' des "
     "Benutzers", kWhite},
    {403, 5, Label, 0,
     "   (ohne ihn in den persönlichen Ordner) oder in den Ordner von --screenshot-dir; eine Meldung im Fenster",
     kWhite},
    {413, 5, Label, 0, "   nennt Namen und Ordner. Dann mit einem Bildprogramm drucken oder in einen Text einfügen.",
     kWhite},
    {423, 5, Label, 0, "3. Die berechnete Schaltung als Netzliste", kWhite},
    {433, 5, Label, 0,
     "   Die SPICE-Netzliste kanalsim-JJJJMMTT-HHMMSS.cir kommt in denselben Ordner; ein Schaltungssimulator",
     kWhite},
    {443, 5, Label, 0, "   (z.B. ngspice) rechnet die Schaltung damit nach und zeichnet ihre Kurven.", kWhite},
    {363, 338, Label, 0, "=>  s", kBlue},
    {373, 338, Label, 0, "=>  w", kBlue},
    {383, 338, Label, 0, "=>  F12", kBlue},
    {423, 338, Label, 0, "=>  F9", kBlue},
    {363, 433, Label, 0, "<=  für den Druck auf weißem Papier", kYellow},
    {373, 433, Label, 0, "<=  für Folien und dunkle Vorlagen", kYellow},
    {383, 433, Label, 0, "<=  Webseite: 'Bild speichern'", kYellow},
    {423, 433, Label, 0, "<=  Webseite: 'Netzliste speichern'", kYellow},
    {453, 5, Label, 0,
     "Tipp: erst die Farbauswahl 's' wählen, dann jede gewünschte Seite mit F12 speichern und alle zusammen drucken.",
     kYellow},
};

// Kept out of both tables because it belongs to either panel and lies below them, in the bottom
// bar.
constexpr ScreenText kContinueHint{frame::kLegendY, 5, Menu, 0, "-> Weiter mit beliebiger Taste !", kYellow};
// Where the hint stood, refilled in the bottom bar's colour on closing.
constexpr Rect kContinueHintPlace{1, 464, 200, 478};

// Takes the colour from the current scheme on each call, so notes opened after a scheme change
// match it.
void ClearPanel(Program& p) { FillRect(p.screen, frame::kMenuPanel, p.colours.bgLightGrey); }

// Clearing comes first because the two panels' lines sit at different heights, for example y 420
// against 423, and remains of the old panel would show between the new lines.
void DrawNotes(Program& p, Notes which) {
    ClearPanel(p);
    // The two tables differ in length and so in type; the explicit spans give both branches one
    // type.
    DrawTexts(p, which == Notes::Program ? std::span<const ScreenText>(kProgramNotes)
                                         : std::span<const ScreenText>(kPrintingNotes));
    DrawText(p, kContinueHint);
}

// An empty result stands for every key that is not a notes key, which the caller takes as the wish
// to close.
std::optional<Notes> NotesOfKey(const Key& k) {
    if (k == key::FunctionKey(1)) return Notes::Program;
    if (k == key::FunctionKey(2)) return Notes::Printing;
    return std::nullopt;
}

// The key that ends a panel's wait, or nothing for a new calculation
// caught meanwhile: that closes the notes too, and its handler runs once
// this one has returned.
std::optional<Key> WaitForNotesKey(Platform& platform) {
    for (;;) {
        // Looked at before it is taken: a key typed after F10 is not the
        // panel's.
        const bool waiting = platform.KeyWaiting();
        if (platform.TrapCaught(TrapKey::F10)) return std::nullopt;
        if (waiting) return platform.ReadKey();
        platform.Wait(kKeyPollPause);
    }
}

// Shows a notes panel and waits for a key. The other notes key switches
// to its panel; any other key, the same notes key included, closes it.
// The closing key is used up; F10 closes it and is not.
void ShowNotes(Program& p, Notes first) {
    // While a panel waits, the notes keys arrive as keys: the other one
    // switches panels instead of queueing behind this one.
    const ScopedTrapsDisarmed notes_keys(p.platform, {TrapKey::F1, TrapKey::F2});
    for (Notes shown = first;;) {
        DrawNotes(p, shown);
        const std::optional<Key> key = WaitForNotesKey(p.platform);
        if (!key) break;
        const std::optional<Notes> next = NotesOfKey(*key);
        if (!next || *next == shown) break;
        shown = *next;
    }
    ClearPanel(p);
    FillRect(p.screen, kContinueHintPlace, p.colours.bgBlue);
}

}  // namespace

// Both handlers hold a reference to the program, so it must outlive any trap the platform can
// still deliver.
void InstallNotesHandlers(Program& p) {
    p.platform.SetTrapHandler(TrapKey::F1, [&p] { ShowNotes(p, Notes::Program); });
    p.platform.SetTrapHandler(TrapKey::F2, [&p] { ShowNotes(p, Notes::Printing); });
}

}  // namespace kanalsim
