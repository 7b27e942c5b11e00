/*
 * Scales the portrait through the guide that Prepare returns for the step. Run and SetToEnd make
 * the same call but for the last argument: false tweens, true scales at once.
 */
#include "onboarding/ScaleCharacterSequence.h"

#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

std::shared_ptr<ScaleCharacterSequence> ScaleCharacterSequence::ScaleUp(UI::Presentation::ShowSide side,
                                                                        bool runInParallel) {
    return std::make_shared<ScaleCharacterSequence>(side, Engine::Vector3(1.1f), runInParallel);
}

// The target is absolute, so the portrait ends at 1.0 whether or not ScaleUp ran before.
std::shared_ptr<ScaleCharacterSequence> ScaleCharacterSequence::Reset(UI::Presentation::ShowSide side,
                                                                      bool runInParallel) {
    return std::make_shared<ScaleCharacterSequence>(side, Engine::Vector3(1.0f), runInParallel);
}

// Not a coroutine itself: the guide is called as soon as Run is called, and the routine from Await
// is what the sequence waits on. Without a guide only the waiting part is left.
Engine::Routine ScaleCharacterSequence::Run() {
    if (UI::Presentation::CharacterGuide* guide = Prepare(true))
        _currentGuideRoutine = guide->ScaleCharacter(_scale, false);
    return Await();
}

void ScaleCharacterSequence::SetToEnd() {
    if (UI::Presentation::CharacterGuide* guide = Prepare(false))
        _currentGuideRoutine = guide->ScaleCharacter(_scale, true);
}

} // namespace Vellgate::Onboarding
