/*
 * Starts the hide on the guide that Prepare returns and keeps its routine handle for the base's
 * Await.
 */
#include "onboarding/HideCharacterSequence.h"

#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

Engine::Routine HideCharacterSequence::Run() {
    if (UI::Presentation::CharacterGuide* guide = Prepare(true)) _currentGuideRoutine = guide->Hide(false);
    return Await();
}

void HideCharacterSequence::SetToEnd() {
    // Passing true hides at once, so nothing is awaited here.
    if (UI::Presentation::CharacterGuide* guide = Prepare(false)) _currentGuideRoutine = guide->Hide(true);
}

} // namespace Vellgate::Onboarding
