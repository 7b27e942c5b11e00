/*
 * Drives four small scene components of the crew and robot screens, whose state is pushed in by
 * their callers. Two of them run timed routines: the token celebration swaps its label text after
 * a wait and then publishes its dismissal, and the skins button hides its container and brings it
 * back at the apex of the unlock effect. The ability element and the star panel only show the
 * values last handed to them. Cloned components first hold the template's pointers, which each
 * OnCloned maps to the clone's own objects. The skins button needs Init before Refresh, because
 * Init fetches the caption.
 */
#include "ui/presentation/assignees/CrewPageParts.h"

#include "core/app/RoutineUtil.h"
#include "core/util/NumberExtensions.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "localization/IStrings.h"
#include "ui/core/ButtonEffect.h"
#include "ui/menu/Breadcrumb.h"
#include "ui/presentation/AssigneeTweens.h"
#include "ui/presentation/assignees/AssigneeParts.h"

#include <cmath>
#include <memory>

namespace Vellgate::UI::Presentation {

// The values are stored before the routine starts, so lastShown() already answers while the
// celebration is still waiting. The cap and the multiplier flag are only recorded there; the
// routine itself displays just the two token counts.
Engine::RoutineHandle ScoreTokenCelebrationModule::ShowCelebration(int tokensBefore, int tokensAfter, int tokenCap,
                                                                   bool gainedMultiplier) {
    Shown shown{tokensBefore, tokensAfter, tokenCap, gainedMultiplier};
    _lastShown = shown;
    return Vellgate::Core::App::RoutineUtil::StartRoutine(Celebrate(shown));
}

// Shown is taken by value so that the coroutine keeps its own copy across the wait, after the
// caller's local is gone.
Engine::Routine ScoreTokenCelebrationModule::Celebrate(Shown shown) {
    // A count rather than a flag lets celebrations overlap: with two running it is 2, and
    // isCelebrationPlaying() stays true until both have ended.
    ++_playing;
    if (_scoreTokenLabel) _scoreTokenLabel->setText(std::to_string(shown.tokensBefore));
    co_yield std::make_unique<Engine::WaitForSeconds>(_duration);
    if (_scoreTokenLabel) _scoreTokenLabel->setText(std::to_string(shown.tokensAfter));
    // Lowered before the event, so a listener that asks isCelebrationPlaying() no longer counts
    // this celebration.
    --_playing;
    _dismissed.Publish();
}

void ScoreTokenCelebrationModule::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _scoreTokenLabel = map.Map(_scoreTokenLabel);
}

void ScoreTokenCelebrationModule::Reflect(Engine::TypeBuilder<ScoreTokenCelebrationModule>& t) {
    t.Name("ScoreTokenCelebrationModule")
        .Base<Engine::Behaviour>()
        .Field("_scoreTokenLabel", &ScoreTokenCelebrationModule::_scoreTokenLabel)
        .Field("_duration", &ScoreTokenCelebrationModule::_duration);
}

// Caption, breadcrumb asset, routine handle, event and tap subscription are left out and start
// fresh, so a clone needs its own Init. A new designer field must be added to this list, or clones
// get its default value.
SkinsButtonElement::SkinsButtonElement(const SkinsButtonElement& other)
    : Engine::Behaviour(other), _skinsButtonContainer(other._skinsButtonContainer),
      _skinsButtonLabel(other._skinsButtonLabel), _skinsButtonImage(other._skinsButtonImage),
      _buttonEffect(other._buttonEffect), _button(other._button), _breadcrumb(other._breadcrumb),
      _unlockEffect(other._unlockEffect), _unlockDelay(other._unlockDelay), _fromScale(other._fromScale),
      _overshoot(other._overshoot) {}

// The unlock routine works on this object's members, so it must not outlive the element.
SkinsButtonElement::~SkinsButtonElement() {
    if (_unlockRoutine.IsRunning()) Vellgate::Core::App::RoutineUtil::StopRoutine(_unlockRoutine);
}

void SkinsButtonElement::Init(const Localization::IStrings& strings) {
    // A missing text falls back to the key itself, so the button still has a caption.
    _skinsButtonString = strings.Get("SkinsButtonText").value_or("SkinsButtonText");
    if (_button) _tapped = _button->onClick().Subscribe([this] { OnTapped(); });
    if (_unlockEffect) _unlockEffect->Initialize();
}

void SkinsButtonElement::Refresh(const std::string& skinsButtonSprite, int owned, int available,
                                 Menu::BreadcrumbAsset* breadcrumb) {
    if (_skinsButtonImage) {
        // An empty sprite name switches the image off instead of setting an empty sprite.
        _skinsButtonImage->setEnabled(!skinsButtonSprite.empty());
        if (!skinsButtonSprite.empty()) _skinsButtonImage->setSprite(skinsButtonSprite);
    }
    if (_skinsButtonLabel)
        _skinsButtonLabel->setText(Engine::Format(LabelFormat, _skinsButtonString, owned, available));
    _breadcrumbAsset = breadcrumb;
    if (_breadcrumb) _breadcrumb->SetRelevantBreadcrumbs(breadcrumb);
}

void SkinsButtonElement::SetActive(bool active) { AssigneeParts::SetActive(sceneObject(), active); }

// The container is hidden and the flag raised here rather than in the routine, so both hold as
// soon as the call returns. A call during a running effect stops that routine and starts again
// from the delay.
void SkinsButtonElement::PlayUnlockEffect() {
    AssigneeParts::SetActive(_skinsButtonContainer, false);
    _isPlayingUnlockEffect = true;
    if (_unlockRoutine.IsRunning()) Vellgate::Core::App::RoutineUtil::StopRoutine(_unlockRoutine);
    _unlockRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(UnlockSequence());
}

Engine::Routine SkinsButtonElement::UnlockSequence() {
    co_yield std::make_unique<Engine::WaitForSeconds>(_unlockDelay);
    // Without an effect both times are zero: the container then appears right after the delay and
    // the final wait is skipped.
    const float apex = _unlockEffect ? _unlockEffect->apexTime() : 0.0f;
    const float duration = _unlockEffect ? _unlockEffect->_duration : 0.0f;
    if (_unlockEffect) _unlockEffect->Play();
    co_yield std::make_unique<Engine::WaitForSeconds>(apex);
    if (_skinsButtonContainer) {
        _skinsButtonContainer->SetActive(true);
        // Growing takes as long as the effect took to reach its apex; the 0.01 floor keeps the
        // tween's duration above zero when the apex is zero.
        if (std::shared_ptr<Engine::Tween> grow = AssigneeTweens::ScaleTween(*_skinsButtonContainer->transform(),
                                                                             _fromScale, 1.0f, apex > 0 ? apex : 0.01f))
            grow->SetEase(Engine::Ease::OutBack, _overshoot);
    }
    // Waits out the rest of the effect: with a duration of 1.0 and an apex of 0.4 this is 0.6
    // seconds more, and only then does the flag drop.
    if (duration > apex) co_yield std::make_unique<Engine::WaitForSeconds>(duration - apex);
    _isPlayingUnlockEffect = false;
}

void SkinsButtonElement::StartButtonGlow() {
    if (_buttonEffect) _buttonEffect->StartGlow();
}

void SkinsButtonElement::StopButtonGlow() {
    if (_buttonEffect) _buttonEffect->StopGlow();
}

void SkinsButtonElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _skinsButtonContainer = map.Map(_skinsButtonContainer);
    _skinsButtonLabel = map.Map(_skinsButtonLabel);
    _skinsButtonImage = map.Map(_skinsButtonImage);
    _buttonEffect = map.Map(_buttonEffect);
    _button = map.Map(_button);
    _breadcrumb = map.Map(_breadcrumb);
    _unlockEffect = map.Map(_unlockEffect);
}

// These are the same ten fields the copy constructor takes over, and the seven pointers among them
// are mapped in OnCloned. A new scene reference belongs in all three places.
void SkinsButtonElement::Reflect(Engine::TypeBuilder<SkinsButtonElement>& t) {
    t.Name("SkinsButtonElement")
        .Base<Engine::Behaviour>()
        .Field("_skinsButtonContainer", &SkinsButtonElement::_skinsButtonContainer)
        .Field("_skinsButtonLabel", &SkinsButtonElement::_skinsButtonLabel)
        .Field("_skinsButtonImage", &SkinsButtonElement::_skinsButtonImage)
        .Field("_buttonEffect", &SkinsButtonElement::_buttonEffect)
        .Field("_button", &SkinsButtonElement::_button)
        .Field("_breadcrumb", &SkinsButtonElement::_breadcrumb)
        .Field("_unlockEffect", &SkinsButtonElement::_unlockEffect)
        .Field("_unlockDelay", &SkinsButtonElement::_unlockDelay)
        .Field("_fromScale", &SkinsButtonElement::_fromScale)
        .Field("_overshoot", &SkinsButtonElement::_overshoot)
        .Method("OnTapped", &SkinsButtonElement::OnTapped);
}

void AbilityElement::SetActive(bool active) { sceneObject()->SetActive(active); }

// Nothing is clamped, so an efficiency of 1.5 gives "150%".
std::string AbilityElement::PercentOf(float efficiency) {
    // A half goes to the even neighbour: 0.125 shows 12 %, 0.375 shows 38 %.
    return std::to_string(Vellgate::Core::Util::NumberExtensions::RoundToInt(efficiency * 100.0f)) + "%";
}

// Without a next efficiency the container is hidden and its label keeps the old text unseen. An
// empty icon name leaves the previous sprite in place, unlike the skins button, which switches its
// image off.
void AbilityElement::Setup(const std::string& icon, float efficiency, std::optional<float> nextEfficiency,
                           const std::string& description) {
    _efficiency = efficiency;
    _nextEfficiency = nextEfficiency;
    if (_icon && !icon.empty()) _icon->setSprite(icon);
    if (_efficiencyLabel) _efficiencyLabel->setText(PercentOf(efficiency));
    AssigneeParts::SetActive(_nextEfficiencyContainer, nextEfficiency.has_value());
    if (_nextEfficiencyLabel && nextEfficiency) _nextEfficiencyLabel->setText(PercentOf(*nextEfficiency));
    if (_descriptionLabel) _descriptionLabel->setText(description);
}

// Changes no number: it counts the call and punches the label's scale, so a new efficiency has to
// come through Setup.
void AbilityElement::CountUp() {
    ++_countUps;
    AssigneeTweens::PunchScale(_efficiencyLabel ? _efficiencyLabel->transform() : nullptr, 0.5f, 0.2f);
}

void AbilityElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _icon = map.Map(_icon);
    _efficiencyLabel = map.Map(_efficiencyLabel);
    _nextEfficiencyLabel = map.Map(_nextEfficiencyLabel);
    _nextEfficiencyContainer = map.Map(_nextEfficiencyContainer);
    _descriptionLabel = map.Map(_descriptionLabel);
}

void AbilityElement::Reflect(Engine::TypeBuilder<AbilityElement>& t) {
    t.Name("AbilityElement")
        .Base<Engine::Behaviour>()
        .Field("_icon", &AbilityElement::_icon)
        .Field("_efficiencyLabel", &AbilityElement::_efficiencyLabel)
        .Field("_nextEfficiencyLabel", &AbilityElement::_nextEfficiencyLabel)
        .Field("_nextEfficiencyContainer", &AbilityElement::_nextEfficiencyContainer)
        .Field("_descriptionLabel", &AbilityElement::_descriptionLabel);
}

// Star i is lit while i is below roomStars: with five symbols, 3 lights the first three, 0 lights
// none and 7 lights all five. The cast keeps the comparison signed, so a negative count also
// lights none.
void UpgradeRoomToLevelUpRobotPanel::Show(int roomStars) {
    _shownStars = roomStars;
    sceneObject()->SetActive(true);
    for (std::size_t i = 0; i < _starSymbols.size(); ++i)
        AssigneeParts::SetActive(_starSymbols[i], static_cast<int>(i) < roomStars);
}

// The star symbols keep their state here, since the next Show sets each of them again.
void UpgradeRoomToLevelUpRobotPanel::Hide() {
    _shownStars = 0;
    sceneObject()->SetActive(false);
}

bool UpgradeRoomToLevelUpRobotPanel::isShown() const { return sceneObject()->activeSelf(); }

void UpgradeRoomToLevelUpRobotPanel::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Taken by reference so that the mapped pointer is written back into the vector; a plain copy
    // would leave the clone pointing at the template's stars.
    for (auto*& star : _starSymbols)
        star = map.Map(star);
}

void UpgradeRoomToLevelUpRobotPanel::Reflect(Engine::TypeBuilder<UpgradeRoomToLevelUpRobotPanel>& t) {
    t.Name("UpgradeRoomToLevelUpRobotPanel")
        .Base<Engine::Behaviour>()
        .Field("_starSymbols", &UpgradeRoomToLevelUpRobotPanel::_starSymbols);
}

} // namespace Vellgate::UI::Presentation
