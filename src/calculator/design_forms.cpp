#include "calculator/design_forms.h"

#include <iterator>

#include "calculator/drain_design.h"
#include "calculator/enhancement_design.h"
#include "calculator/gate_design.h"
#include "calculator/given_header.h"
#include "calculator/source_design.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

// By Design. Circuit 8 shares the drain divider's form, circuit 9 the gate
// divider's, each with its own gate potential.
const DesignForm kForms[] = {
    {SourceTemplate, SourceFields, SourceSolutionTexts, {}},
    {DrainTemplate, DrainFields, DrainFill, {}},
    {[] { return DrainDividerTemplate(false); }, DrainFields, [](const Solution& s) { return DrainDividerFill(s, false); },
     {}},
    {GateTemplate, GateFields, GateFill, GateClosingNote()},
    {[] { return GateDividerTemplate(false); }, GateDividerFields,
     [](const Solution& s) { return GateDividerFill(s, false); }, {}},
    {SourceEnhancementTemplate, SourceEnhancementFields, SourceEnhancementFill, {}},
    {[] { return DrainDividerTemplate(true); }, DrainFields, [](const Solution& s) { return DrainDividerFill(s, true); },
     {}},
    {[] { return GateDividerTemplate(true); }, GateEnhancementFields,
     [](const Solution& s) { return GateDividerFill(s, true); }, {}},
};
static_assert(std::size(kForms) == kDesignCount, "one row each");

}  // namespace

const DesignForm& DesignFormOf(Design design) { return kForms[static_cast<int>(design)]; }

EntryOutcome EnterDesign(Program& p) {
    const Design design = p.learner.design();
    const DesignForm& form = DesignFormOf(design);
    DrawGivenHeader(p, HeaderFamilyOf(design));
    DrawSolutionTemplate(p, form.solutionTemplate());
    return RunFieldEntry(p, form.fields());
}

void SolveDesign(Program& p) {
    const DesignForm& form = DesignFormOf(p.learner.design());
    const Solution solution = SolveDesign(p.learner.design(), p.learner.record);
    ShowSolution(p, solution, form.fill(solution));
    DrawTexts(p, form.closingNote);
}

}  // namespace kanalsim
