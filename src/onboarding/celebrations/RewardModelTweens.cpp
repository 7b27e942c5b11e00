/*
 * Keeps up to two tweens as shared handles that Start fills, running polls and Kill empties, so an
 * empty handle simply counts as not running.
 */
#include "onboarding/celebrations/RewardModelTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"

namespace Vellgate::Onboarding {

void RewardModelTweens::Start(Engine::Transform* model, const UI::Core::Tweens::UIPositionYTween* bobbing,
                              const UI::Core::Tweens::UIRotationTween* rotation) {
    // Killing comes before the null check, so a Start without a model still stops the previous
    // pair.
    Kill();
    if (!model) return;
    if (bobbing) _bobbing = bobbing->Animate(model);
    if (rotation) _rotation = rotation->Animate(model);
}

void RewardModelTweens::Kill() {
    // Emptied handles make a second Kill harmless, as when the destructor follows an explicit one.
    if (_bobbing) _bobbing->Kill();
    if (_rotation) _rotation->Kill();
    _bobbing.reset();
    _rotation.reset();
}

bool RewardModelTweens::running() const {
    return (_bobbing && _bobbing->isActive()) || (_rotation && _rotation->isActive());
}

Engine::Transform* RewardModelTweens::ShownModel(const UI::Presentation::CelebrationContentModule* module) {
    Engine::SceneObject* model = module ? module->renderedObject() : nullptr;
    return model ? model->transform() : nullptr;
}

} // namespace Vellgate::Onboarding
