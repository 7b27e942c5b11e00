/*
 * Supplies the pieces that reveal flows are built from: the start sequence for the stats group,
 * the growing in of single parts, the wait for a tap, and the placing of a model or an icon. Two
 * flags carry the tap: one lets taps count, the other remembers that a counted tap came.
 * ResetReveal clears both and has to run before a reveal, or an earlier showing's tap would end
 * the new one. The start sequence and the model tweens are kept in members so that DoEnd and the
 * destructor can stop them.
 */
#include "onboarding/celebrations/RevealCelebrationFlowBase.h"

#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/core/tweens/UIRotationTween.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/TemplateTransformSetup.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

namespace Vellgate::Onboarding {

using UI::Presentation::CelebrationTweens;

RevealCelebrationFlowBase::RevealCelebrationFlowBase() = default;

// Leaves out the sequence, the tweens and the tap subscription. The subscription's callback is
// bound to the source object, so a copy subscribes for itself in Awake.
RevealCelebrationFlowBase::RevealCelebrationFlowBase(const RevealCelebrationFlowBase& other)
    : AbstractCelebrationFlowBase(other), _headlineText(other._headlineText), _flavorText(other._flavorText),
      _renderedImage(other._renderedImage), _image(other._image), _statsGroup(other._statsGroup),
      _statsGroupFadeDuration(other._statsGroupFadeDuration), _statsGroupScaleDuration(other._statsGroupScaleDuration),
      _statsGroupStartScale(other._statsGroupStartScale), _statsGroupDelay(other._statsGroupDelay),
      _tapButton(other._tapButton) {}

RevealCelebrationFlowBase::~RevealCelebrationFlowBase() {
    // Covers an object destroyed without DoEnd. The sequence's callback captures this and must not
    // run after the object is gone.
    if (_sequence) _sequence->Kill();
    KillModelTweens();
}

void RevealCelebrationFlowBase::Awake() {
    AbstractCelebrationFlowBase::Awake();
    if (_tapButton) _tapSubscription = _tapButton->onClick().Subscribe([this] { OnTapped(); });
}

// Null parts are allowed, so callers can list optional designer fields unchecked.
void RevealCelebrationFlowBase::ResetReveal(std::initializer_list<Engine::Component*> parts) {
    for (Engine::Component* part : parts)
        if (part) part->transform()->setLocalScale(Engine::Vector3(0.0f));
    _canTap = false;
    _tapped = false;
}

void RevealCelebrationFlowBase::DoStart() {
    AbstractCelebrationFlowBase::DoStart();
    BuildStartSequence();
}

void RevealCelebrationFlowBase::BuildStartSequence() {
    // An earlier sequence is killed first, so that two never drive the same group or open the taps
    // twice.
    if (_sequence) _sequence->Kill();
    _sequence.reset();
    Engine::Transform* group = _statsGroup ? _statsGroup->transform() : nullptr;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // With no tween manager there is nothing to run the animation or its final callback, so the
    // end state is set at once and taps count immediately.
    if (!tweens) {
        if (_statsGroup) _statsGroup->setAlpha(1.0f);
        if (group) group->setLocalScale(Engine::Vector3(1.0f));
        _canTap = true;
        return;
    }
    // Both start values at once; the block comes in at _statsGroupDelay.
    if (_statsGroup) _statsGroup->setAlpha(0.0f);
    if (group) group->setLocalScale(Engine::Vector3(_statsGroupStartScale));
    _sequence = tweens->CreateSequence();
    _sequence->AppendInterval(StartInterval);
    // Fade and growth go in at the same time, so they run side by side; either is left out when
    // its tween could not be made.
    if (_statsGroup)
        if (auto fade = CelebrationTweens::Fade(*_statsGroup, 1.0f, _statsGroupFadeDuration))
            _sequence->Insert(_statsGroupDelay, fade);
    if (group)
        if (auto grow = CelebrationTweens::Scale(*group, Engine::Vector3(1.0f), _statsGroupScaleDuration)) {
            grow->SetEase(Engine::Ease::OutBack, StatsGroupOvershoot);
            _sequence->Insert(_statsGroupDelay, grow);
        }
    _sequence->AppendInterval(TapDelay);
    // Appended last, so the sequence lets taps count only after its TapDelay. A derived flow may
    // set the flag itself in Flow.
    _sequence->AppendCallback([this] { _canTap = true; });
}

void RevealCelebrationFlowBase::DoEnd() {
    AbstractCelebrationFlowBase::DoEnd();
    if (_sequence) _sequence->Kill();
    _sequence.reset();
    KillModelTweens();
}

void RevealCelebrationFlowBase::OnTapped() {
    // A tap that comes too early is dropped, not remembered; the player has to tap again.
    if (_canTap) _tapped = true;
}

Engine::Routine RevealCelebrationFlowBase::RevealPart(Engine::Component* part) {
    // The tween waited for is a member: the wait captures only this.
    _revealTween = part ? CelebrationTweens::Reveal(*part->transform(), RevealDuration) : nullptr;
    // The wait ends in three cases: no tween (a null part, or none was made), a completed one, or
    // one no longer active. Without the last, a tween killed midway would hold the flow for good.
    co_yield Engine::WaitUntil(
        [this] { return !_revealTween || _revealTween->isComplete() || !_revealTween->isActive(); });
    _revealTween.reset();
}

Engine::Routine RevealCelebrationFlowBase::WaitForTapAndClear() {
    // The flag stays set until ResetReveal, so a tap counted before this point ends the wait at
    // once.
    co_yield Engine::WaitUntil([this] { return _tapped; });
    if (_renderedImage) _renderedImage->Clear();
}

Engine::SceneObject* RevealCelebrationFlowBase::ShowModel(const Engine::SceneObject& model,
                                                          const UI::Presentation::TransformSetup* setup) {
    // Icon and model exclude each other, so the icon is switched off even when there is no
    // rendered image to take the model.
    if (_image) _image->setEnabled(false);
    if (!_renderedImage) return nullptr;
    // Clears the previous model first, so that models do not pile up when this is called again.
    _renderedImage->Clear();
    return _renderedImage->InstantiateAndAddObject(model, setup);
}

void RevealCelebrationFlowBase::ShowBigIcon(const Economy::Loot& reward) {
    if (!_image) return;
    // Undoes the switching off that ShowModel and ShowOverrideModel do.
    _image->setEnabled(true);
    _image->setSprite(reward.iconBig());
}

Engine::SceneObject*
RevealCelebrationFlowBase::ShowOverrideModel(const UI::Presentation::TemplateTransformSetup& setup) {
    if (setup.modelTemplate) return ShowModel(*setup.modelTemplate, &setup.transformSetup);
    // A setup without a template means showing nothing: both the icon and the earlier model go.
    // ShowRewardModel differs here, as it falls back on the icon.
    if (_image) _image->setEnabled(false);
    if (_renderedImage) _renderedImage->Clear();
    return nullptr;
}

// Null tells the caller that there is no model to animate, either because the icon was used or
// because there is no rendered image. PlayBigCelebration and Spin both accept it.
Engine::SceneObject* RevealCelebrationFlowBase::ShowRewardModel(const Economy::Loot& reward) {
    const Economy::LootParameters* kind = reward.parameters();
    if (kind && kind->uiTemplate()) return ShowModel(*kind->uiTemplate(), &kind->uiTemplateTransform());
    ShowBigIcon(reward);
    return nullptr;
}

// Returns whether an animation was started: false for a null instance or a model without a
// UIAnimatable.
bool RevealCelebrationFlowBase::PlayBigCelebration(Engine::SceneObject* instance) {
    auto* animatable = instance ? instance->GetComponentInChildren<UI::Presentation::UIAnimatable>(true) : nullptr;
    if (!animatable) return false;
    animatable->PlayBigCelebrationAnimation();
    return true;
}

void RevealCelebrationFlowBase::Spin(Engine::SceneObject* instance, const UI::Core::Tweens::UIRotationTween& rotation) {
    if (instance) KeepTween(rotation.Animate(instance->transform()));
}

void RevealCelebrationFlowBase::KeepTween(std::shared_ptr<Engine::Tween> tween) {
    // Null tweens are never stored, which lets KillModelTweens call each entry unchecked.
    if (tween) _modelTweens.push_back(std::move(tween));
}

void RevealCelebrationFlowBase::KillModelTweens() {
    for (const auto& tween : _modelTweens)
        tween->Kill();
    // Emptied after the kill, so a second call, such as the destructor's after DoEnd, finds
    // nothing left to do.
    _modelTweens.clear();
}

void RevealCelebrationFlowBase::OnCloned(const Engine::CloneMap& map) {
    AbstractCelebrationFlowBase::OnCloned(map);
    // Only the six scene pointers need mapping; the durations, scale and delay were already copied
    // by value.
    _headlineText = map.Map(_headlineText);
    _flavorText = map.Map(_flavorText);
    _renderedImage = map.Map(_renderedImage);
    _image = map.Map(_image);
    _statsGroup = map.Map(_statsGroup);
    _tapButton = map.Map(_tapButton);
}

void RevealCelebrationFlowBase::Reflect(Engine::TypeBuilder<RevealCelebrationFlowBase>& t) {
    using F = RevealCelebrationFlowBase;
    // Names the same ten fields as the copy constructor, so a new designer field has to be added
    // in both places.
    t.Name("RevealCelebrationFlowBase")
        .Base<AbstractCelebrationFlowBase>()
        .Field("_headlineText", &F::_headlineText)
        .Field("_flavorText", &F::_flavorText)
        .Field("_renderedImage", &F::_renderedImage)
        .Field("_image", &F::_image)
        .Field("_statsGroup", &F::_statsGroup)
        .Field("_statsGroupFadeDuration", &F::_statsGroupFadeDuration)
        .Field("_statsGroupScaleDuration", &F::_statsGroupScaleDuration)
        .Field("_statsGroupStartScale", &F::_statsGroupStartScale)
        .Field("_statsGroupDelay", &F::_statsGroupDelay)
        .Field("_tapButton", &F::_tapButton);
}

} // namespace Vellgate::Onboarding
