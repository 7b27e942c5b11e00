/*
 * Turns a play request into an animator trigger. The name is hashed in Awake, and OnPlay uses only
 * the hash.
 */
#include "rendering/AnimationTriggerVFX.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"

namespace Vellgate::Rendering {

// A later change to _triggerName has no effect until this runs again. The copy constructor leaves
// the hash at 0, so a copy needs its own Awake.
void AnimationTriggerVFX::Awake() { _triggerHash = Engine::AnimatorController::StringToHash(_triggerName); }

void AnimationTriggerVFX::OnCloned(const Engine::CloneMap& map) { _animator = map.Map(_animator); }

void AnimationTriggerVFX::OnPlay() {
    if (_animator) _animator->SetTrigger(_triggerHash);
}

void AnimationTriggerVFX::Reflect(Engine::TypeBuilder<AnimationTriggerVFX>& t) {
    t.Name("AnimationTriggerVFX")
        .Base<VFX>()
        .Field("_animator", &AnimationTriggerVFX::_animator)
        .Field("_triggerName", &AnimationTriggerVFX::_triggerName);
}

} // namespace Vellgate::Rendering
