/*
 * Runs a bubble's opening and closing tweens and its opening sound. Each show or hide first kills
 * the tweens still running on the root and canvas group, then starts a scale and a fade side by
 * side. Only the fade is kept, and isAnimating reports on it alone. ToolTipSpeechBubble uses that
 * answer to ignore calls that come too early.
 */
#include "ui/menu/ToolTipSpeechBubbleAnimator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/SpeechBubbleArrowReference.h"
#include "ui/menu/ToolTipAnimationSettings.h"

namespace Vellgate::UI::Menu {

ToolTipSpeechBubbleAnimator::ToolTipSpeechBubbleAnimator() = default;

// The fade tween and the sound instance are left out, so a copy makes its own.
ToolTipSpeechBubbleAnimator::ToolTipSpeechBubbleAnimator(const ToolTipSpeechBubbleAnimator& other)
    : Engine::Behaviour(other), _arrowReference(other._arrowReference), _tooltipRoot(other._tooltipRoot),
      _tooltipCanvasGroup(other._tooltipCanvasGroup), _animationSettings(other._animationSettings),
      _openAudioDefinition(other._openAudioDefinition) {}

ToolTipSpeechBubbleAnimator::~ToolTipSpeechBubbleAnimator() = default;

const ToolTipAnimationSettings& ToolTipSpeechBubbleAnimator::Settings() const {
    // Static because a reference to it is returned when no settings asset is assigned.
    static const ToolTipAnimationSettings defaults;
    return _animationSettings ? *_animationSettings : defaults;
}

// With the default timings the fade-in ends after 0.1 s while the scale-in takes 0.2 s, so a Hide
// at 0.15 s is accepted. Without a canvas group or a tween manager there is no fade, and this is
// false.
bool ToolTipSpeechBubbleAnimator::isAnimating() const {
    return _fadeTween && _fadeTween->isActive() && !_fadeTween->isComplete();
}

// The keys must match the targets that ToolTipAnimationSettings gives its tweens: the root's
// transform, not the root, and the canvas group.
void ToolTipSpeechBubbleAnimator::KillTweens() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) return;
    if (_tooltipRoot) tweens->Kill(_tooltipRoot->transform());
    if (_tooltipCanvasGroup) tweens->Kill(_tooltipCanvasGroup);
}

void ToolTipSpeechBubbleAnimator::AnimateShowToolTip() {
    KillTweens();
    if (_tooltipRoot) Settings().ScaleIn(*_tooltipRoot);
    _fadeTween = _tooltipCanvasGroup ? Settings().FadeIn(*_tooltipCanvasGroup) : nullptr;
    PlayOpenAudio();
}

void ToolTipSpeechBubbleAnimator::AnimateHideToolTip(bool instant) {
    KillTweens();
    // Snaps to the end values of ScaleOut and FadeOut, and drops the fade so that isAnimating
    // turns false at once.
    if (instant) {
        _fadeTween = nullptr;
        if (_tooltipRoot) _tooltipRoot->transform()->setLocalScale(Engine::Vector3(0.0f));
        if (_tooltipCanvasGroup) _tooltipCanvasGroup->setAlpha(0.0f);
        return;
    }
    if (_tooltipRoot) Settings().ScaleOut(*_tooltipRoot);
    _fadeTween = _tooltipCanvasGroup ? Settings().FadeOut(*_tooltipCanvasGroup) : nullptr;
}

void ToolTipSpeechBubbleAnimator::PlayOpenAudio() {
    if (_openAudioDefinition.empty()) return;
    // Created on the first show that finds the view services installed; until then each show tries
    // again. The flag is set before the creation, so a null result is not retried.
    if (!_openAudioMade && Core::ViewServices::installed()) {
        _openAudioMade = true;
        _openAudioInstance = Core::ViewServices::Get<Core::IUISystem>()->CreateSound(_openAudioDefinition);
    }
    if (_openAudioInstance) _openAudioInstance->Play();
}

void ToolTipSpeechBubbleAnimator::OnArrowDirectionSet(HintSpeechBubbleSystem::Direction arrowDirection) {
    if (_arrowReference) _arrowReference->OrientArrow(arrowDirection);
}

// _animationSettings is not mapped: the clone goes on sharing the template's asset.
void ToolTipSpeechBubbleAnimator::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _arrowReference = map.Map(_arrowReference);
    _tooltipRoot = map.Map(_tooltipRoot);
    _tooltipCanvasGroup = map.Map(_tooltipCanvasGroup);
}

void ToolTipSpeechBubbleAnimator::Reflect(Engine::TypeBuilder<ToolTipSpeechBubbleAnimator>& t) {
    using A = ToolTipSpeechBubbleAnimator;
    t.Name("ToolTipSpeechBubbleAnimator")
        .Base<Engine::Behaviour>()
        .Field("_arrowReference", &A::_arrowReference)
        .Field("_tooltipRoot", &A::_tooltipRoot)
        .Field("_tooltipCanvasGroup", &A::_tooltipCanvasGroup)
        .Field("_animationSettings", &A::_animationSettings)
        .Field("_openAudioDefinition", &A::_openAudioDefinition);
}

} // namespace Vellgate::UI::Menu
