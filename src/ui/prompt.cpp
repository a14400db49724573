#include "ui/prompt.h"

#include "ui/program.h"

namespace kanalsim {

Key BlinkUntilKey(Program& p, const PromptPlace& place, std::initializer_list<PromptStep> pass,
                  const std::function<void(const Key&)>& on_read) {
    Key key;
    do {
        for (const PromptStep& step : pass) {
            switch (step.kind) {
                case PromptStep::Kind::Read:
                    key = p.platform.ReadKey();
                    if (!key.empty() && on_read) on_read(key);
                    break;
                case PromptStep::Kind::Show:
                    p.text.TextOut(place.y, place.x, step.colour, place.font, place.mode, step.text);
                    break;
                case PromptStep::Kind::Wait:
                    p.platform.Wait(step.seconds);
                    break;
            }
        }
    } while (key.empty());
    return key;
}

}  // namespace kanalsim
