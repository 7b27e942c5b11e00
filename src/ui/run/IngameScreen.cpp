#include "ui/run/IngameScreen.h"

#include "engine/base/Errors.h"

namespace Vellgate::UI::Run {

void IngameScreen::ShowTutorialHint(TutorialHint hint, float hintDuration, float arrowRotation, std::string hintText) {
    (void)arrowRotation;
    switch (hint) {
    case TutorialHint::Text:
        ShowTutorialText(hintDuration, std::move(hintText));
        return;
    case TutorialHint::Arrow:
        return;
    }
    throw Engine::ArgumentOutOfRangeError("hint");
}

} // namespace Vellgate::UI::Run
