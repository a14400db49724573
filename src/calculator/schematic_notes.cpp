#include "calculator/schematic_notes.h"

#include <string>

#include "design/entry.h"
#include "ui/program.h"

namespace kanalsim {

void DrawSchematicNote(Program& p, Point at, std::string_view text, ColourRole ink) {
    p.text.TextOut(at.y, at.x, p.colours.*ink, FontId::Label, 1, text);
}

void DrawCurrentNote(Program& p, const CurrentNote& note) {
    DrawSchematicNote(p, note.sign, std::string(1, p.learner.Sign()) + "ID=", kRed);
    DrawSchematicNote(p, note.value, p.learner.record.IDText + "mA", kRed);
    p.turtle.Draw("BM" + std::to_string(note.arrowStart.x) + "," + std::to_string(note.arrowStart.y));
    p.turtle.Draw("C=fgRed;");
    p.turtle.Draw(note.arrow);
    p.turtle.Draw("C=fgWhite;");
}

}  // namespace kanalsim
