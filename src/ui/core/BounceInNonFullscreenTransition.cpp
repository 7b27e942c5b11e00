#include "ui/core/BounceInNonFullscreenTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

bool BounceInNonFullscreenTransition::Validate(Engine::RectTransform& rectTransform) {
    _canvasGroup = FindGroup(rectTransform);
    return static_cast<bool>(_canvasGroup);
}

void BounceInNonFullscreenTransition::Place(Engine::RectTransform& rectTransform, float scale, float alpha) {
    rectTransform.setLocalScale(Engine::Vector3(scale));
    if (auto* group = _canvasGroup.get()) group->setAlpha(alpha);
}

void BounceInNonFullscreenTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                              std::function<void()> finished, bool forward) {
    if (!forward) {
        SetActive(rectTransform, false);
        Call(readyForNext);
        Call(finished);
        return;
    }
    if (_animationSequence) {
        _animationSequence->Kill(false);
        _animationSequence.reset();
    }
    SetActive(rectTransform, true);
    GoToStart(rectTransform);
    Engine::TweenManager* manager = tweens();
    if (!manager) {
        GoToEnd(rectTransform);
        Call(readyForNext);
        Call(finished);
        return;
    }
    Engine::Handle<Engine::RectTransform> element = &rectTransform;
    auto scale = manager->To<float>([element] { return element ? element->localScale().x : 1.0f; },
                                    [element](float v) {
                                        if (element) element->setLocalScale(Engine::Vector3(v));
                                    },
                                    1.0f, _popupScaleInDuration);
    scale->SetEase(Engine::Ease::OutBack, _popupScaleInOvershoot);
    std::shared_ptr<Engine::Sequence> sequence = manager->CreateSequence();
    sequence->Insert(0.0f, std::move(scale));
    if (Engine::Handle<Engine::CanvasGroup> group = _canvasGroup) {
        auto fade = manager->To<float>([group] { return group ? group->alpha() : 1.0f; },
                                       [group](float v) {
                                           if (group) group->setAlpha(v);
                                       },
                                       1.0f, _popupFadeInDuration);
        fade->SetEase(Engine::Ease::Linear);
        sequence->Insert(0.0f, std::move(fade));
    }
    Engine::Sequence* raw = sequence.get();
    sequence->OnComplete([this, raw, readyForNext = std::move(readyForNext), finished = std::move(finished)] {
        Call(readyForNext);
        Call(finished);
        if (_animationSequence.get() == raw) _animationSequence.reset();
    });
    _animationSequence = std::move(sequence);
}

void BounceInNonFullscreenTransition::SkipTransition(Engine::RectTransform& rectTransform) {
    if (auto sequence = std::move(_animationSequence)) sequence->Complete();
    GoToEnd(rectTransform);
}

void BounceInNonFullscreenTransition::GoToStart(Engine::RectTransform& rectTransform) {
    Place(rectTransform, _popupStartScale, 0.0f);
}

void BounceInNonFullscreenTransition::GoToEnd(Engine::RectTransform& rectTransform) {
    Place(rectTransform, 1.0f, 1.0f);
}

void BounceInNonFullscreenTransition::Reflect(Engine::TypeBuilder<BounceInNonFullscreenTransition>& t) {
    t.Name("BounceInNonFullscreenTransition")
        .Base<BaseTransition>()
        .Field("_popupStartScale", &BounceInNonFullscreenTransition::_popupStartScale)
        .Field("_popupScaleInDuration", &BounceInNonFullscreenTransition::_popupScaleInDuration)
        .Field("_popupScaleInOvershoot", &BounceInNonFullscreenTransition::_popupScaleInOvershoot)
        .Field("_popupFadeInDuration", &BounceInNonFullscreenTransition::_popupFadeInDuration);
}

} // namespace Vellgate::UI::Core
