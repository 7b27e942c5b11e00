#pragma once
// The bobbing and the slow swing the reward flows give the model they show.
// Start plays them on the content module's model; when the module shows no
// model (a reward shown only by its icon) nothing starts. Kill stops them
// where they are; a new Start kills the previous pair first.

#include "ui/core/tweens/UIPositionYTween.h"
#include "ui/core/tweens/UIRotationTween.h"

#include <memory>

namespace Engine {
class Transform;
class Tween;
} // namespace Engine

namespace Vellgate::UI::Presentation {
class CelebrationContentModule;
}

namespace Vellgate::Onboarding {

class RewardModelTweens {
public:
    RewardModelTweens() = default;
    RewardModelTweens(const RewardModelTweens&) = delete;
    RewardModelTweens& operator=(const RewardModelTweens&) = delete;
    ~RewardModelTweens() { Kill(); }

    // Either tween may be left out (null).
    void Start(Engine::Transform* model, const UI::Core::Tweens::UIPositionYTween* bobbing,
               const UI::Core::Tweens::UIRotationTween* rotation);
    void Kill();
    bool running() const;

    // The model the content module shows, or null.
    static Engine::Transform* ShownModel(const UI::Presentation::CelebrationContentModule* module);

private:
    std::shared_ptr<Engine::Tween> _bobbing;
    std::shared_ptr<Engine::Tween> _rotation;
};

} // namespace Vellgate::Onboarding
