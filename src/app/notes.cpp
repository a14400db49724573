#include "app/notes.h"

#include <optional>
#include <span>
#include <string_view>

#include "app/program.h"
#include "app/prompt.h"
#include "app/screen_text.h"
#include "draw/layout.h"

namespace kanalsim {

namespace {

enum class Ink { White, Yellow, Blue };

struct NoteLine {
    int y, x;
    Ink ink;
    std::string_view text;
};

constexpr NoteLine kProgramNotes[] = {
    {343, 5, Ink::White,
     "* Das Programm stellt die Grundschaltungen der verschiedenen FET's gegenüber, gibt Anleitungen und berech-"},
    {354, 5, Ink::White,
     "  net die Schaltungen nach Ihren individuellen Vorgaben. Danach können Sie die Oszillogramme u1 und u2 für"},
    {365, 5, Ink::White,
     "  maximale sinusförmige Aussteuerung darstellen lassen, dazu die Bode-Diagramme für  u2+phi = f(f) ."},
    {376, 5, Ink::White, "* Außerdem werden die einzelnen FET-Typen nach Aufbau u. Wirkungsweise erklärt."},
    {420, 5, Ink::White, "* kanalsim ist freie Software: Sie dürfen es nutzen, weitergeben und verändern."},
    {431, 5, Ink::White, "  Quelltext, Bauanleitung und Hinweise zum Melden von Fehlern: README.md im Quelltext."},
    {441, 5, Ink::White, "  Fehler bitte mit der Tastenfolge melden, die zu ihnen führt."},
    {452, 5, Ink::Yellow, "kanalsim - Lizenz: MIT (siehe LICENSE im Quelltext). Ohne Gewähr."},
};

constexpr NoteLine kPrintingNotes[] = {
    {343, 5, Ink::White,
     "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: Bis Windows 98 mit der "
     "'Druck'-Taste"},
    {353, 5, Ink::White,
     "das Bild in den Zwischenspeicher ablegen. Bei Windows 2000 zuerst 'ALT+RETURN', dann 'ALT+Druck', um die "
     "Bildschirmseite"},
    {363, 5, Ink::White,
     "in den Zwischenspeicher zu laden.   Dann mit Grafikprogramm über über Bearbeiten -> Einfügen aufrufen und "
     "bearbeiten."},
    {373, 5, Ink::White, "Bei Windows XP ist der Bildschirmausdruck über das Programm pcxgrab.exe möglich, dazu:"},
    {383, 5, Ink::White, "1.  pcxgrab.exe aus dem Internet downloaden."},
    {393, 5, Ink::White, "2. Kleine Batch-Datei (3 Zeilen) mit Text-Editor (z.B. NOTEPAD.exe)"},
    {403, 5, Ink::White, "   erstellen, z.B. hier kanalsim.bat benennen und speichern, dann"},
    {413, 5, Ink::White, "   mit kanalsim.bat das Programm starten, dann"},
    {393, 338, Ink::Blue, "=>  pcxgrab/I"},
    {403, 338, Ink::Blue, "=>  kanalsim.exe"},
    {413, 338, Ink::Blue, "=>  pcxgrab/R"},
    {393, 433, Ink::Yellow, "<=  pcxgrab.exe wird gestartet "},
    {403, 433, Ink::Yellow, "<=  halbleitkit-Programm wird gestartet"},
    {413, 433, Ink::Yellow, "<=  Ende: pcxgrab.exe wird geschlossen."},
    {423, 5, Ink::White,
     "3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kleine Tonfolge bestätigt den Vorgang."},
    {433, 5, Ink::White,
     "   Die gespeicherten Bildschirmseiten erscheinen mit GRAB_01.PCX - GRAB_02.PCX usw. im gleichen Verzeichnis."},
    {443, 5, Ink::White, "4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a."},
    {453, 5, Ink::Yellow,
     "Achtung: pcxgrab.exe + *.bat-Datei + halbleitkit-Progr. müssen im gleichen Verzeichnis stehen."},
};

constexpr ScreenText kContinueHint{layout::kLegendY, 5, 31, 0, "-> Weiter mit beliebiger Taste !"};

// The program notes are running text in font 35, the printing notes dense
// lines in font 32.
struct NotesFont {
    int font, mode;
};
constexpr NotesFont kProgramNotesFont{35, 1};
constexpr NotesFont kPrintingNotesFont{32, 0};

int Colour(const ColourScheme& c, Ink ink) {
    switch (ink) {
        case Ink::Yellow: return c.fgYellow;
        case Ink::Blue: return c.fgBlue;
        case Ink::White: break;
    }
    return c.fgWhite;
}

void ClearPanel(Program& p) {
    p.screen.FillBox(1, layout::kMenuPanelTop, 638, layout::kMenuPanelBottom, p.colours.bgLightGrey);
}

void DrawNotes(Program& p, Notes which) {
    ClearPanel(p);
    const bool program = which == Notes::Program;
    const NotesFont f = program ? kProgramNotesFont : kPrintingNotesFont;
    for (const NoteLine& line : program ? std::span<const NoteLine>(kProgramNotes)
                                        : std::span<const NoteLine>(kPrintingNotes))
        p.text.TextOut(line.y, line.x, Colour(p.colours, line.ink), f.font, f.mode, line.text);
    DrawText(p, kContinueHint, p.colours.fgYellow);
}

std::optional<Notes> NotesOfKey(const Key& k) {
    if (k == key::FunctionKey(1)) return Notes::Program;
    if (k == key::FunctionKey(2)) return Notes::Printing;
    return std::nullopt;
}

}  // namespace

void AddNotesTexts(std::vector<ScreenText>& out) {
    for (const NoteLine& line : kProgramNotes)
        out.push_back({line.y, line.x, kProgramNotesFont.font, kProgramNotesFont.mode, line.text});
    for (const NoteLine& line : kPrintingNotes)
        out.push_back({line.y, line.x, kPrintingNotesFont.font, kPrintingNotesFont.mode, line.text});
    out.push_back(kContinueHint);
}

void ShowNotes(Program& p, Notes first) {
    // While a panel waits, the notes keys arrive as keys: the other one
    // switches panels instead of queueing behind this one.
    const bool f1_armed = p.platform.TrapArmed(TrapKey::F1);
    const bool f2_armed = p.platform.TrapArmed(TrapKey::F2);
    p.platform.DisarmTrap(TrapKey::F1);
    p.platform.DisarmTrap(TrapKey::F2);
    for (Notes shown = first;;) {
        DrawNotes(p, shown);
        const std::optional<Notes> next = NotesOfKey(WaitForAnyKey(p));
        if (!next || *next == shown) break;
        shown = *next;
    }
    ClearPanel(p);
    p.screen.FillBox(1, layout::kBottomBarTop, 200, layout::kBottomBarBottom, p.colours.bgBlue);
    if (f1_armed) p.platform.ArmTrap(TrapKey::F1);
    if (f2_armed) p.platform.ArmTrap(TrapKey::F2);
}

void InstallNotesHandlers(Program& p) {
    p.platform.SetTrapHandler(TrapKey::F1, [&p] { ShowNotes(p, Notes::Program); });
    p.platform.SetTrapHandler(TrapKey::F2, [&p] { ShowNotes(p, Notes::Printing); });
}

}  // namespace kanalsim
