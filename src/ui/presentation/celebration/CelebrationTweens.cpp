/*
 * Builds the tweens that move a scale, an alpha or a colour from its current value to a given end.
 * Scale, Fade and Colour differ only in the getter and setter they give to Lerp, and Reveal is
 * Scale with another ease. A null result means the end value is already set, so callers test the
 * tween before yielding or changing it.
 */
#include "ui/presentation/celebration/CelebrationTweens.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Vellgate::UI::Presentation {

namespace {
// A tween of progress 0..1 lerping from the value read at its first step;
// a destroyed target ends it quietly.
template <class T, class Target, class Get, class Set>
std::shared_ptr<Engine::Tween> Lerp(Target& target, Get get, Set set, T to, float duration) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens || duration <= 0.0f) {
        set(target, to);
        return nullptr;
    }
    // The tween can outlive the object, so its steps go through a handle and not the reference.
    Engine::Handle<Target> handle(&target);
    // Filled by the first step and shared with later ones. From 0.4 to 1.0, progress 0.5 gives 0.4
    // + 0.6 * 0.5 = 0.7. An ease that overshoots passes progress above 1, and the value then runs
    // past its end for a while.
    auto from = std::make_shared<std::optional<T>>();
    auto progress = std::make_shared<float>(0.0f);
    auto tween = tweens->To<float>([progress] { return *progress; },
                                   [handle, from, progress, get, set, to](float p) {
                                       *progress = p;
                                       Target* live = handle.get();
                                       if (!live) return;
                                       if (!*from) *from = get(*live);
                                       set(*live, **from + (to - **from) * p);
                                   },
                                   1.0f, duration);
    tween->SetTarget(&target);
    return tween;
}
} // namespace

std::shared_ptr<Engine::Tween> CelebrationTweens::Scale(Engine::Transform& transform, Engine::Vector3 to,
                                                        float duration) {
    return Lerp<Engine::Vector3>(
        transform, [](const Engine::Transform& t) { return t.localScale(); },
        [](Engine::Transform& t, Engine::Vector3 v) { t.setLocalScale(v); }, to, duration);
}

std::shared_ptr<Engine::Tween> CelebrationTweens::Reveal(Engine::Transform& transform, float duration) {
    auto tween = Scale(transform, Engine::Vector3(1.0f), duration);
    // Null here means that Scale has already set full size, so there is no motion left to ease.
    if (tween) tween->SetEase(Engine::Ease::OutBack, RevealOvershoot);
    return tween;
}

std::shared_ptr<Engine::Tween> CelebrationTweens::Fade(Engine::CanvasGroup& group, float to, float duration) {
    return Lerp<float>(
        group, [](const Engine::CanvasGroup& g) { return g.alpha(); },
        [](Engine::CanvasGroup& g, float a) { g.setAlpha(a); }, to, duration);
}

std::shared_ptr<Engine::Tween> CelebrationTweens::Colour(Engine::Graphic& graphic, Engine::Color to, float duration) {
    return Lerp<Engine::Color>(
        graphic, [](const Engine::Graphic& g) { return g.color(); },
        [](Engine::Graphic& g, Engine::Color c) { g.setColor(c); }, to, duration);
}

} // namespace Vellgate::UI::Presentation
