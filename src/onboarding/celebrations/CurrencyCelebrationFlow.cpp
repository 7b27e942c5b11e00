/*
 * Shows a paid currency reward as if the wallet had not received it yet, then lets it fly into the
 * status bar and count up. Init checks the reward and reads both amounts once; later steps display
 * either the total or the total minus the reward. The post-flow routine runs beside the base
 * class's wait for a tap, so a tap can cut it off at any yield. DoEnd therefore sets the final
 * state of the bar itself, guarded by _holdsStatusBar.
 */
#include "onboarding/celebrations/CurrencyCelebrationFlow.h"

#include "economy/CurrencyLootParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/Loot.h"
#include "economy/records/IWallet.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitWhile.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/MovingIcon.h"
#include "ui/menu/StatusBarManager.h"

namespace Vellgate::Onboarding {

using UI::Menu::StatusBarMode;

namespace {
// Built on first use, so InitializeType does not depend on the initialisation order of statics
// elsewhere. The provider stays empty until then, which Init tests before calling it.
Engine::Provider<Economy::IWallet>& SharedWallet() {
    static Engine::Provider<Economy::IWallet> provider;
    return provider;
}
} // namespace

CurrencyCelebrationFlow::CurrencyCelebrationFlow() = default;

// Copies the designer data only. The amounts, _holdsStatusBar and the running model tweens start
// at their defaults, so a copy made while the source is showing does not believe that it holds the
// status bar.
CurrencyCelebrationFlow::CurrencyCelebrationFlow(const CurrencyCelebrationFlow& other)
    : GeneralCelebrationFlow(other), _movingIcon(other._movingIcon), _movingIconSource(other._movingIconSource),
      _movingIconSpeed(other._movingIconSpeed), _rewardType(other._rewardType),
      _smallPositionTween(other._smallPositionTween), _rotationTween(other._rotationTween) {}

CurrencyCelebrationFlow::~CurrencyCelebrationFlow() = default;

void CurrencyCelebrationFlow::InitializeType(Engine::Provider<Economy::IWallet> wallet) {
    SharedWallet() = std::move(wallet);
}

void CurrencyCelebrationFlow::ResetForTests() { SharedWallet() = nullptr; }

// The currency is compared by pointer, so the reward must refer to the very object in _rewardType.
// A null payload, a null reward and a reward of another kind all end up as a null currency and
// fail the second test.
void CurrencyCelebrationFlow::CheckReward(const PresentationObject* payload) const {
    const Economy::Loot* reward = payload ? payload->reward.get() : nullptr;
    const auto* currency =
        reward ? dynamic_cast<const Economy::CurrencyLootParameters*>(reward->parameters()) : nullptr;
    // Tested first because the message of the next check dereferences _rewardType.
    if (!_rewardType)
        throw Engine::InvalidDataError("The currency celebration " + sceneObject()->name() + " names no _rewardType.");
    if (!currency || currency->currencyType() != _rewardType)
        throw Engine::InvalidDataError("The currency celebration of " + _rewardType->name() +
                                       " cannot show the reward " + (reward ? reward->ToString() : "(none)") + ".");
}

void CurrencyCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    // Runs before the base Init, so a rejected payload leaves the flow and its content module
    // untouched. It also guarantees the non-null reward that is dereferenced below.
    CheckReward(payload.get());
    GeneralCelebrationFlow::Init(payload);
    const std::shared_ptr<Economy::IWallet> wallet = SharedWallet() ? SharedWallet()() : nullptr;
    _currencyAmount = wallet ? wallet->GetCurrencyAmount(*_rewardType) : 0;
    _rewardAmount = _payload->reward->amount();
    _holdsStatusBar = true;
    ShowAmountBeforeReward();
    if (_movingIcon) _movingIcon->sceneObject()->SetActive(false);
    _modelTweens.Start(RewardModelTweens::ShownModel(_celebrationContentModule), &_smallPositionTween, &_rotationTween);
}

// With a wallet amount of 150 and a reward of 50 the bar shows 100 here, and 150 after the count.
// Manual mode is set before the amount, and setting it again from DoStart is intended.
void CurrencyCelebrationFlow::ShowAmountBeforeReward() {
    UI::Menu::StatusBarManager* bar = StatusBar();
    if (!bar) return;
    bar->SetManualUpdateMode(true);
    bar->SetCurrencyDisplayAmount(_rewardType, _currencyAmount - _rewardAmount);
}

void CurrencyCelebrationFlow::DoStart() {
    GeneralCelebrationFlow::DoStart();
    if (_holdsStatusBar) ShowAmountBeforeReward();
}

Engine::Routine CurrencyCelebrationFlow::PostFlowAnimation() {
    UI::Menu::StatusBarManager* bar = StatusBar();
    if (bar) {
        bar->SetStatusBarMode(StatusBarMode::PopupWithoutShopButton, false, false);
        // The lambda copies the local pointer, so the wait polls the same bar that the rest of the
        // routine uses.
        co_yield Engine::WaitWhile([bar] { return bar->isAnimating(); });
        // The switch may have changed bars; the one now shown starts from the same amount.
        bar->SetCurrencyDisplayAmount(_rewardType, _currencyAmount - _rewardAmount);
    }
    // Stays null without a bar, which skips the flight. The two timed waits below still run, so
    // the routine then lasts about 1.1 s.
    Engine::RectTransform* target = bar ? bar->GetLabelTransform(_rewardType) : nullptr;
    if (_movingIcon && _movingIconSource && target) {
        _movingIcon->sceneObject()->SetActive(true);
        _movingIcon->Move(*_movingIconSource, *target, _movingIconSpeed, true, nullptr, true, true, 1.0f, false);
        UI::Core::MovingIcon* icon = _movingIcon;
        co_yield Engine::WaitWhile([icon] { return icon->isAnimating(); });
    }
    if (bar) bar->BounceCurrencyLabel(_rewardType);
    co_yield Engine::WaitForSeconds(BounceWait);
    if (bar) bar->SetCurrencyDisplayAmount(_rewardType, _currencyAmount);
    co_yield Engine::WaitForSeconds(CountUpWait);
    if (bar) bar->SetStatusBarMode(StatusBarMode::None, false, false);
}

void CurrencyCelebrationFlow::DoEnd() {
    GeneralCelebrationFlow::DoEnd();
    _modelTweens.Kill();
    // Stopping the routine ends only its polling of the icon; a flight already begun has to be
    // stopped on the icon itself.
    if (_movingIcon && _movingIcon->isAnimating()) _movingIcon->Stop();
    // Makes a second DoEnd, or one after a failed Init, leave the bar alone, since another flow
    // may be using it by then.
    if (!_holdsStatusBar) return;
    _holdsStatusBar = false;
    if (UI::Menu::StatusBarManager* bar = StatusBar()) {
        bar->SetCurrencyDisplayAmount(_rewardType, _currencyAmount);
        bar->SetStatusBarMode(StatusBarMode::None, false, false);
        bar->SetManualUpdateMode(false);
    }
}

// The copy constructor took over pointers into the template's objects; here they are exchanged for
// the clone's own. _rewardType stays as copied, because CheckReward compares it by identity.
void CurrencyCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    GeneralCelebrationFlow::OnCloned(map);
    _movingIcon = map.Map(_movingIcon);
    _movingIconSource = map.Map(_movingIconSource);
}

void CurrencyCelebrationFlow::Reflect(Engine::TypeBuilder<CurrencyCelebrationFlow>& t) {
    t.Name("CurrencyCelebrationFlow")
        .Base<GeneralCelebrationFlow>()
        .Field("_movingIcon", &CurrencyCelebrationFlow::_movingIcon)
        .Field("_movingIconSource", &CurrencyCelebrationFlow::_movingIconSource)
        .Field("_movingIconSpeed", &CurrencyCelebrationFlow::_movingIconSpeed)
        .Field("_rewardType", &CurrencyCelebrationFlow::_rewardType)
        .Field("_smallPositionTween", &CurrencyCelebrationFlow::_smallPositionTween)
        .Field("_rotationTween", &CurrencyCelebrationFlow::_rotationTween)
        .Method("InitializeType", &CurrencyCelebrationFlow::InitializeType);
}

} // namespace Vellgate::Onboarding
