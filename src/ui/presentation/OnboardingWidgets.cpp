/*
 * Makes the sounds and scale tweens of the onboarding widgets so that a missing service ends in a
 * null result, not in an error. Both ScaleWidget forms share UniformScale and differ only in how
 * the easing is given.
 */
#include "ui/presentation/OnboardingWidgets.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::UI::Presentation {

std::shared_ptr<Core::IUISound> CreateWidgetSound(const std::string& definition) {
    if (definition.empty() || !Core::ViewServices::installed()) return nullptr;
    // A definition that cannot be made into a sound costs the widget its sound only, as the
    // exception stops here.
    try {
        return Core::View::system().CreateSound(definition);
    } catch (const std::exception&) {
        return nullptr;
    }
}

namespace {
std::shared_ptr<Engine::Tween> UniformScale(Engine::Transform* target, float to, float duration) {
    if (!target) return nullptr;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        target->setLocalScale(Engine::Vector3(to));
        return nullptr;
    }
    // The two functions below are kept by the tween and run after this call, so they hold a handle
    // that tests false once the transform is gone, not the bare pointer.
    Engine::Handle<Engine::Transform> handle = target;
    // The x scale stands for all three axes, and the setter writes one value to all of them.
    auto tween = tweens->To<float>([handle] { return handle ? handle->localScale().x : 0.0f; },
                                   [handle](float value) {
                                       if (handle) handle->setLocalScale(Engine::Vector3(value));
                                   },
                                   to, duration);
    tween->SetTarget(target).SetLink(target->sceneObject());
    return tween;
}
} // namespace

std::shared_ptr<Engine::Tween> ScaleWidget(Engine::Transform* target, float to, float duration, Engine::Ease ease) {
    auto tween = UniformScale(target, to, duration);
    if (tween) tween->SetEase(ease);
    return tween;
}

std::shared_ptr<Engine::Tween> ScaleWidget(Engine::Transform* target, float to, float duration,
                                           const Engine::AnimationCurve& curve) {
    auto tween = UniformScale(target, to, duration);
    if (tween) tween->SetEase(curve);
    return tween;
}

} // namespace Vellgate::UI::Presentation
