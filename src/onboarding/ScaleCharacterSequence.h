#pragma once
// Scales the portrait of the guide of a side (a 0.2 s tween whose routine
// ends a frame after it starts, the tween running on); finished early it
// scales at once. ScaleUp scales to 1.1, Reset back to 1.

#include "engine/base/Math.h"
#include "onboarding/CharacterSequenceBase.h"

#include <memory>

namespace Vellgate::Onboarding {

class ScaleCharacterSequence final : public CharacterSequenceBase {
public:
    ScaleCharacterSequence(UI::Presentation::ShowSide side, Engine::Vector3 scale, bool runInParallel = false)
        : CharacterSequenceBase(side, runInParallel), _scale(scale) {}
    static std::shared_ptr<ScaleCharacterSequence> ScaleUp(UI::Presentation::ShowSide side, bool runInParallel = false);
    static std::shared_ptr<ScaleCharacterSequence> Reset(UI::Presentation::ShowSide side, bool runInParallel = false);
    Engine::Routine Run() override;
    void SetToEnd() override;
    Engine::Vector3 scale() const { return _scale; }

private:
    Engine::Vector3 _scale;
};

} // namespace Vellgate::Onboarding
