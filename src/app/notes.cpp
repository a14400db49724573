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

constexpr ScreenText kPrintingNotes[] = {
    {343, 5, Label, 0,
     "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: Bis Windows 98 mit der "
     "'Druck'-Taste", kWhite},
    {353, 5, Label, 0,
     "das Bild in den Zwischenspeicher ablegen. Bei Windows 2000 zuerst 'ALT+RETURN', dann 'ALT+Druck', um die "
     "Bildschirmseite", kWhite},
    {363, 5, Label, 0,
     "in den Zwischenspeicher zu laden.   Dann mit Grafikprogramm über über Bearbeiten -> Einfügen aufrufen und "
     "bearbeiten.", kWhite},
    {373, 5, Label, 0, "Bei Windows XP ist der Bildschirmausdruck über das Programm pcxgrab.exe möglich, dazu:", kWhite},
    {383, 5, Label, 0, "1.  pcxgrab.exe aus dem Internet downloaden.", kWhite},
    {393, 5, Label, 0, "2. Kleine Batch-Datei (3 Zeilen) mit Text-Editor (z.B. NOTEPAD.exe)", kWhite},
    {403, 5, Label, 0, "   erstellen, z.B. hier kanalsim.bat benennen und speichern, dann", kWhite},
    {413, 5, Label, 0, "   mit kanalsim.bat das Programm starten, dann", kWhite},
    {393, 338, Label, 0, "=>  pcxgrab/I", kBlue},
    {403, 338, Label, 0, "=>  kanalsim.exe", kBlue},
    {413, 338, Label, 0, "=>  pcxgrab/R", kBlue},
    {393, 433, Label, 0, "<=  pcxgrab.exe wird gestartet ", kYellow},
    {403, 433, Label, 0, "<=  halbleitkit-Programm wird gestartet", kYellow},
    {413, 433, Label, 0, "<=  Ende: pcxgrab.exe wird geschlossen.", kYellow},
    {423, 5, Label, 0,
     "3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kleine Tonfolge bestätigt den Vorgang.", kWhite},
    {433, 5, Label, 0,
     "   Die gespeicherten Bildschirmseiten erscheinen mit GRAB_01.PCX - GRAB_02.PCX usw. im gleichen Verzeichnis.", kWhite},
    {443, 5, Label, 0, "4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a.", kWhite},
    {453, 5, Label, 0,
     "Achtung: pcxgrab.exe + *.bat-Datei + halbleitkit-Progr. müssen im gleichen Verzeichnis stehen.", kYellow},
};

constexpr ScreenText kContinueHint{frame::kLegendY, 5, Menu, 0, "-> Weiter mit beliebiger Taste !", kYellow};
// Where the hint stood, refilled in the bottom bar's colour on closing.
constexpr Rect kContinueHintPlace{1, 464, 200, 478};

void ClearPanel(Program& p) { FillRect(p.screen, frame::kMenuPanel, p.colours.bgLightGrey); }

void DrawNotes(Program& p, Notes which) {
    ClearPanel(p);
    DrawTexts(p, which == Notes::Program ? std::span<const ScreenText>(kProgramNotes)
                                         : std::span<const ScreenText>(kPrintingNotes));
    DrawText(p, kContinueHint);
}

std::optional<Notes> NotesOfKey(const Key& k) {
    if (k == key::FunctionKey(1)) return Notes::Program;
    if (k == key::FunctionKey(2)) return Notes::Printing;
    return std::nullopt;
}

// Shows a notes panel and waits for a key. The other notes key switches
// to its panel; any other key, the same notes key included, closes it.
// The closing key is used up.
void ShowNotes(Program& p, Notes first) {
    // While a panel waits, the notes keys arrive as keys: the other one
    // switches panels instead of queueing behind this one.
    const ScopedTrapsDisarmed notes_keys(p.platform, {TrapKey::F1, TrapKey::F2});
    for (Notes shown = first;;) {
        DrawNotes(p, shown);
        const std::optional<Notes> next = NotesOfKey(WaitForKey(p.platform));
        if (!next || *next == shown) break;
        shown = *next;
    }
    ClearPanel(p);
    FillRect(p.screen, kContinueHintPlace, p.colours.bgBlue);
}

}  // namespace

void InstallNotesHandlers(Program& p) {
    p.platform.SetTrapHandler(TrapKey::F1, [&p] { ShowNotes(p, Notes::Program); });
    p.platform.SetTrapHandler(TrapKey::F2, [&p] { ShowNotes(p, Notes::Printing); });
}

}  // namespace kanalsim
