/*
 * Nests the sequences of the given assets in one parent, so a single tween stands for both. An
 * asset that is null is skipped, and its target is then never looked at; with neither given, the
 * parent stays empty.
 */
#include "ui/core/tweens/UIBounceAndFlashTween.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Vellgate::UI::Core::Tweens {

std::shared_ptr<Engine::Tween>
UIBounceAndFlashTween::Together(const UITween<Engine::Transform, Engine::Vector3>* bounce,
                                Engine::Transform* bounceTransform,
                                const UITween<Engine::Graphic, Engine::Color>* flash, Engine::Image* flashImage,
                                const UITweenCallback& onCallback) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) throw Engine::InvalidOperationError("UI tweens need a running tween manager");
    std::shared_ptr<Engine::Sequence> sequence = tweens->CreateSequence();
    // A bounce given without a transform throws ArgumentNullError here. Both assets get the same
    // onCallback, which hears an event's id but not which asset sent it.
    if (bounce) sequence->Join(bounce->Animate(bounceTransform, onCallback));
    if (flash) sequence->Join(flash->Animate(flashImage, onCallback));
    return sequence;
}

void UIBounceAndFlashTween::Reflect(Engine::TypeBuilder<UIBounceAndFlashTween>& t) { t.Name("UIBounceAndFlashTween"); }

} // namespace Vellgate::UI::Core::Tweens
