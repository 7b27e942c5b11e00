/*
 * Plays a coin bag pickup as a chain of routines. OnCoinBagPickedUp sets the amount text and
 * starts PickupSequence, which samples the rise, waits for Fly, calls the payout and samples the
 * collapse, whose first frame starts CoinsFlash. The two Sample helpers turn a progress of 0 to 1
 * into position, alpha and scale, so the sequence can also set exact start and end states outside
 * its timed loops. Sequences share one set of scene objects, but each carries its own payout and
 * amount. Init has to supply the payout before a pickup, or that pickup pays nothing.
 */
#include "ui/run/CoinBagUI.h"

#include "core/app/RoutineUtil.h"
#include "core/timing/Timer.h"
#include "core/util/Easings.h"
#include "engine/base/Color.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/SetGraphicColor.h"

#include <algorithm>
#include <string>

namespace Vellgate::UI::Run {

using Vellgate::Core::Util::Easings;

// _payCoins is not copied, so a clone pays nothing until its own Init. The copied pointers name
// the source's objects until OnCloned maps them.
CoinBagUI::CoinBagUI(const CoinBagUI& other)
    : Engine::Behaviour(other), _currencyIcon(other._currencyIcon), _currencyFlashSprite(other._currencyFlashSprite),
      _currencyParticleSystem(other._currencyParticleSystem), _slideUpDuration(other._slideUpDuration),
      _expandAndCollapseOutDuration(other._expandAndCollapseOutDuration), _coinMovingIcon(other._coinMovingIcon),
      _coinBagTransitionRectTransform(other._coinBagTransitionRectTransform),
      _coinBagTransitionCanvasGroup(other._coinBagTransitionCanvasGroup),
      _coinBagTransitionScaleGroup(other._coinBagTransitionScaleGroup),
      _coinBagTransitionMovingIconSource(other._coinBagTransitionMovingIconSource),
      _coinBagTransitionAmountLabel(other._coinBagTransitionAmountLabel),
      _coinBagTransitionAmountLayout(other._coinBagTransitionAmountLayout),
      _coinBagTransitionStartHeight(other._coinBagTransitionStartHeight),
      _coinBagTransitionEndHeight(other._coinBagTransitionEndHeight),
      _coinBagTransitionIconMovingSpeed(other._coinBagTransitionIconMovingSpeed),
      _amountLabelNormalColor(other._amountLabelNormalColor),
      _amountLabelModifiedColor(other._amountLabelModifiedColor),
      _coinBagAmountLabelColorSetter(other._coinBagAmountLabelColorSetter) {}

// Changes the payout for later pickups only: a sequence already running holds its own copy. An
// empty payout is accepted, and the animation then plays without paying.
void CoinBagUI::Init(CoinPayout payCoins) {
    _payCoins = std::move(payCoins);
    if (_coinBagTransitionScaleGroup) _coinBagTransitionScaleGroup->sceneObject()->SetActive(false);
}

void CoinBagUI::OnCoinBagPickedUp(int amount, bool isModified) {
    if (_coinBagTransitionAmountLabel) _coinBagTransitionAmountLabel->setText(std::to_string(amount));
    if (_coinBagAmountLabelColorSetter)
        _coinBagAmountLabelColorSetter->Set(isModified ? _amountLabelModifiedColor : _amountLabelNormalColor, 1.0f);
    // On an inactive object the text and colour are still set, but no sequence starts, so nothing
    // is paid from here.
    if (sceneObject()->activeInHierarchy()) StartRoutine(PickupSequence(_payCoins, amount));
    // The label has measured its new text by the next frame.
    Engine::Handle<CoinBagUI> self(this);
    // Captures a handle instead of this, because the widget may be gone by the next frame; the
    // callback then does nothing.
    Vellgate::Core::Timing::Timer::ExecuteNextFrame([self] {
        if (CoinBagUI* widget = self.get()) widget->Align();
    });
}

void CoinBagUI::Align() {
    if (_coinBagTransitionAmountLayout) _coinBagTransitionAmountLayout->Align();
}

void CoinBagUI::SetScaleGroupY(float y) {
    if (!_coinBagTransitionScaleGroup) return;
    Engine::Vector3 scale = _coinBagTransitionScaleGroup->localScale();
    scale.y = y;
    _coinBagTransitionScaleGroup->setLocalScale(scale);
}

// Eases height and alpha together from one progress value. With heights 0 and 100, p = 0.5 gives
// an eased 0.5, so height 50 and alpha 0.5. Only y is written, which keeps the horizontal
// position.
void CoinBagUI::SampleRise(float p) {
    const float eased = Easings::SineEaseInOut(std::clamp(p, 0.0f, 1.0f));
    if (_coinBagTransitionRectTransform) {
        Engine::Vector2 position = _coinBagTransitionRectTransform->anchoredPosition();
        position.y =
            _coinBagTransitionStartHeight + (_coinBagTransitionEndHeight - _coinBagTransitionStartHeight) * eased;
        _coinBagTransitionRectTransform->setAnchoredPosition(position);
    }
    if (_coinBagTransitionCanvasGroup) _coinBagTransitionCanvasGroup->setAlpha(eased);
}

// Flattens the group from full height to 0 through two nested easings. The label is switched off
// past 35% of the time, about 0.05 s into the default 0.15 s, and stays off until the next
// sequence shows it.
void CoinBagUI::SampleCollapse(float p) {
    if (p > 0.35f && _coinBagTransitionAmountLabel) _coinBagTransitionAmountLabel->sceneObject()->SetActive(false);
    SetScaleGroupY(1.0f - Easings::SineEaseInOut(std::clamp(Easings::CubicEaseInOut(p), 0.0f, 1.0f)));
}

// Takes the payout and amount by value so that they live in the routine across its waits, whatever
// Init or another pickup does meanwhile. The payout comes before the collapse, so a sequence cut
// off while collapsing has already paid.
Engine::Routine CoinBagUI::PickupSequence(CoinPayout pay, int amount) {
    // Go to start.
    if (_coinBagTransitionScaleGroup) _coinBagTransitionScaleGroup->sceneObject()->SetActive(true);
    SampleRise(0.0f);
    // Needed for each sequence, since SampleCollapse hides the label of the one before.
    if (_coinBagTransitionAmountLabel) _coinBagTransitionAmountLabel->sceneObject()->SetActive(true);
    Align();
    SetScaleGroupY(1.0f);
    // Rise.
    for (float t = 0.0f; t < _slideUpDuration; t += Engine::Time::deltaTime()) {
        // Frames of 0.06 s against the default 0.15 s sample 0, 0.4 and 0.8; the loop then ends at
        // 0.18 s, and the call after it sets the exact end state. A duration of 0 skips the loop,
        // so nothing divides by zero.
        SampleRise(t / _slideUpDuration);
        co_yield nullptr;
    }
    SampleRise(1.0f);
    // Fly, on the global runner: the flight always ends.
    co_yield Vellgate::Core::App::RoutineUtil::StartRoutine(Fly());
    // Pay out.
    if (pay) pay(amount);
    // Collapse.
    bool first = true;
    for (float t = 0.0f; t < _expandAndCollapseOutDuration; t += Engine::Time::deltaTime()) {
        if (first) PlayCoinsFlash();
        first = false;
        SampleCollapse(t / _expandAndCollapseOutDuration);
        co_yield nullptr;
    }
    SampleCollapse(1.0f);
    // The collapse leaves the y scale at 0, so it is restored once the group is hidden.
    if (_coinBagTransitionScaleGroup) {
        _coinBagTransitionScaleGroup->sceneObject()->SetActive(false);
        _coinBagTransitionScaleGroup->setLocalScale(Engine::Vector3(1.0f));
    }
}

// Sends the coin to the currency icon and ends when it stops animating. Without a moving icon it
// ends at once, and the waiting sequence goes straight on to the payout.
Engine::Routine CoinBagUI::Fly() {
    Core::MovingIcon* icon = _coinMovingIcon;
    if (!icon) co_return;
    Engine::Handle<Core::MovingIcon> held(icon);
    icon->sceneObject()->SetActive(true);
    Engine::RectTransform* target = _currencyIcon ? Engine::RectTransform::Of(_currencyIcon->sceneObject()) : nullptr;
    if (target && _coinBagTransitionMovingIconSource)
        icon->Move(*_coinBagTransitionMovingIconSource, *target, _coinBagTransitionIconMovingSpeed, true, nullptr, true,
                   true, 1.0f, false);
    // The wait reads only the local handle, none of the widget's members, so it can outlast the
    // widget. It also ends if the icon is destroyed in flight.
    while (held.get() && held->isAnimating())
        co_yield nullptr;
}

// The icon check belongs here, because CoinsFlash uses _currencyIcon without testing it.
void CoinBagUI::PlayCoinsFlash() {
    if (_currencyIcon && sceneObject()->activeInHierarchy()) StartRoutine(CoinsFlash());
}

// Runs three steps of about 0.1 s each: the icon grows, shrinks back, then the flash sprite fades.
// The particles start between the shrink and the fade.
Engine::Routine CoinBagUI::CoinsFlash() {
    Engine::Transform* icon = _currencyIcon->transform();
    auto scale = [icon](float s) { icon->setLocalScale(Engine::Vector3(s)); };
    scale(1.0f);
    for (float t = 0.0f; t < JumpDuration; t += Engine::Time::deltaTime()) {
        // Grows from 1 towards 1.3, fastest at the start: halfway, the cubic ease is 0.875 and the
        // scale 1.2625.
        scale(1.0f + ScaleDifference * Easings::CubicEaseOut(t / JumpDuration));
        co_yield nullptr;
    }
    for (float t = 0.0f; t < JumpDuration; t += Engine::Time::deltaTime()) {
        // A back ease leaves the 0 to 1 range near both ends, so the scale briefly passes 1.3 and
        // later dips below 1. The scale(1.0f) after the loop settles it.
        scale(1.0f + ScaleDifference * (1.0f - Easings::BackEaseInOut(t / JumpDuration)));
        co_yield nullptr;
    }
    scale(1.0f);
    if (_currencyParticleSystem) {
        _currencyParticleSystem->Stop(true);
        _currencyParticleSystem->Play();
    }
    if (!_currencyFlashSprite) co_return;
    _currencyFlashSprite->sceneObject()->SetActive(true);
    // Starts again at full alpha, as an earlier flash leaves the sprite's colour near 0.3.
    Engine::Color color = Engine::Color::White;
    _currencyFlashSprite->setColor(color);
    for (float t = 0.0f; t < FlashDuration; t += Engine::Time::deltaTime()) {
        // Alpha falls from 1 towards 0.3, not 0: halfway, the ease is 0.75 and alpha 0.475.
        // Switching the sprite off afterwards removes the rest.
        color.a = 0.3f + 0.7f * (1.0f - Easings::QuadraticEaseOut(t / FlashDuration));
        _currencyFlashSprite->setColor(color);
        co_yield nullptr;
    }
    _currencyFlashSprite->sceneObject()->SetActive(false);
}

// Points the copied scene references at the clone's own objects. The two colour assets are not
// mapped, so clones share them. A new scene reference has to be added here, in the copy
// constructor and in Reflect.
void CoinBagUI::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _currencyIcon = map.Map(_currencyIcon);
    _currencyFlashSprite = map.Map(_currencyFlashSprite);
    _currencyParticleSystem = map.Map(_currencyParticleSystem);
    _coinMovingIcon = map.Map(_coinMovingIcon);
    _coinBagTransitionRectTransform = map.Map(_coinBagTransitionRectTransform);
    _coinBagTransitionCanvasGroup = map.Map(_coinBagTransitionCanvasGroup);
    _coinBagTransitionScaleGroup = map.Map(_coinBagTransitionScaleGroup);
    _coinBagTransitionMovingIconSource = map.Map(_coinBagTransitionMovingIconSource);
    _coinBagTransitionAmountLabel = map.Map(_coinBagTransitionAmountLabel);
    _coinBagTransitionAmountLayout = map.Map(_coinBagTransitionAmountLayout);
    _coinBagAmountLabelColorSetter = map.Map(_coinBagAmountLabelColorSetter);
}

void CoinBagUI::Reflect(Engine::TypeBuilder<CoinBagUI>& t) {
    t.Name("CoinBagUI")
        .Base<Engine::Behaviour>()
        .Field("_currencyIcon", &CoinBagUI::_currencyIcon)
        .Field("_currencyFlashSprite", &CoinBagUI::_currencyFlashSprite)
        .Field("_currencyParticleSystem", &CoinBagUI::_currencyParticleSystem)
        .Field("_slideUpDuration", &CoinBagUI::_slideUpDuration)
        .Field("_expandAndCollapseOutDuration", &CoinBagUI::_expandAndCollapseOutDuration)
        .Field("_coinMovingIcon", &CoinBagUI::_coinMovingIcon)
        .Field("_coinBagTransitionRectTransform", &CoinBagUI::_coinBagTransitionRectTransform)
        .Field("_coinBagTransitionCanvasGroup", &CoinBagUI::_coinBagTransitionCanvasGroup)
        .Field("_coinBagTransitionScaleGroup", &CoinBagUI::_coinBagTransitionScaleGroup)
        .Field("_coinBagTransitionMovingIconSource", &CoinBagUI::_coinBagTransitionMovingIconSource)
        .Field("_coinBagTransitionAmountLabel", &CoinBagUI::_coinBagTransitionAmountLabel)
        .Field("_coinBagTransitionAmountLayout", &CoinBagUI::_coinBagTransitionAmountLayout)
        .Field("_coinBagTransitionStartHeight", &CoinBagUI::_coinBagTransitionStartHeight)
        .Field("_coinBagTransitionEndHeight", &CoinBagUI::_coinBagTransitionEndHeight)
        .Field("_coinBagTransitionIconMovingSpeed", &CoinBagUI::_coinBagTransitionIconMovingSpeed)
        .Field("_amountLabelNormalColor", &CoinBagUI::_amountLabelNormalColor)
        .Field("_amountLabelModifiedColor", &CoinBagUI::_amountLabelModifiedColor)
        .Field("_coinBagAmountLabelColorSetter", &CoinBagUI::_coinBagAmountLabelColorSetter);
}

} // namespace Vellgate::UI::Run
