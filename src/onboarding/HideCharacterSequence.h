#pragma once
// Hides the guide of a side animated and waits for it; finished early it
// hides it at once.

#include "onboarding/CharacterSequenceBase.h"

namespace Vellgate::Onboarding {

class HideCharacterSequence final : public CharacterSequenceBase {
public:
    explicit HideCharacterSequence(UI::Presentation::ShowSide side, bool runInParallel = false)
        : CharacterSequenceBase(side, runInParallel) {}
    Engine::Routine Run() override;
    void SetToEnd() override;
};

} // namespace Vellgate::Onboarding
