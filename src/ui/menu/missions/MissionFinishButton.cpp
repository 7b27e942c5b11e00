/*
 * Shows the price of finishing a running mission at once and carries out the purchase on a press.
 * Init stores what the press will need and ends in UpdateFinishCost, which can be called again
 * whenever the price changes. That method leaves the shown price in _finishCost and the wallet's
 * answer in _affordable; the press later uses the shown price as its upper limit. The click
 * subscription lives only between OnEnable and OnDisable.
 */
#include "ui/menu/missions/MissionFinishButton.h"

#include "economy/CurrencyParameters.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hideout/missions/MissionAssignment.h"
#include "liveops/progression/IPiggyBankService.h"
#include "localization/IStrings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/menu/missions/FinishCost.h"
#include "ui/menu/missions/IMissionDetailsServices.h"
#include "ui/presentation/assignees/AssigneeParts.h"

#include <algorithm>

namespace Vellgate::UI::Menu::Missions {

namespace {

// One provider shared by all finish buttons, built on first use. It starts out empty, and a press
// then skips the piggy bank.
std::function<LiveOps::Progression::IPiggyBankService*()>& FinishButtonPiggyBank() {
    static std::function<LiveOps::Progression::IPiggyBankService*()> provider;
    return provider;
}

} // namespace

void MissionFinishButton::InitializeType(std::function<LiveOps::Progression::IPiggyBankService*()> piggyBank) {
    FinishButtonPiggyBank() = std::move(piggyBank);
}

void MissionFinishButton::ResetTypeForTests() { FinishButtonPiggyBank() = {}; }

// Copies the designer references only. The assignment, cost, services, close callback and
// subscription start empty, so a clone needs its own Init before a press can buy anything.
MissionFinishButton::MissionFinishButton(const MissionFinishButton& o)
    : Engine::Behaviour(o), _button(o._button), _buttonRect(o._buttonRect), _buttonEffect(o._buttonEffect),
      _activeButtonColors(o._activeButtonColors), _disabledButtonColors(o._disabledButtonColors),
      _finishText(o._finishText), _finishAmount(o._finishAmount), _completeNowText(o._completeNowText),
      _finishImage(o._finishImage), _buttonLayout(o._buttonLayout), _normalCurrencyColor(o._normalCurrencyColor),
      _notEnoughCurrencyColor(o._notEnoughCurrencyColor), _missionOnboardingSaveKey(o._missionOnboardingSaveKey) {}

void MissionFinishButton::OnEnable() {
    // The handler captures this, so the subscription is kept in _clicked for OnDisable to drop.
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnButtonPressed(); });
}

void MissionFinishButton::OnDisable() { _clicked = {}; }

// The three pointers are borrowed: the caller must keep them alive for as long as the button can
// be pressed. They are stored before UpdateFinishCost runs, because that call asks _services
// whether the price can be paid.
void MissionFinishButton::Init(Hideout::Missions::MissionAssignment* assignment, const FinishCost* finishCost,
                               IMissionDetailsServices* services, std::function<void()> onClose,
                               Economy::CurrencyItem price) {
    _assignment = assignment;
    _cost = finishCost;
    _services = services;
    _onClose = std::move(onClose);
    UpdateFinishCost(price);
}

void MissionFinishButton::UpdateFinishCost(Economy::CurrencyItem price) {
    _finishCost = price;
    if (_completeNowText) Presentation::AssigneeParts::SetActive(_completeNowText->sceneObject(), false);
    if (_finishText) {
        Presentation::AssigneeParts::SetActive(_finishText->sceneObject(), true);
        // A key without a translation gives an empty label, not an error.
        _finishText->setText(Core::View::strings().Get(FinishTextKey).value_or(std::string()));
    }
    if (_finishAmount) {
        Presentation::AssigneeParts::SetActive(_finishAmount->sceneObject(), true);
        _finishAmount->setText(Engine::Format("{0}", price.count()));
    }
    if (_finishImage) {
        Presentation::AssigneeParts::SetActive(_finishImage->sceneObject(), true);
        // A price without a currency type leaves the previous icon in place.
        if (price.type()) _finishImage->setSprite(price.type()->icon());
    }
    // Without services the price counts as not affordable. The span covers the single member
    // _finishCost, so it must be set before this line.
    _affordable = _services && _services->CanSpend(std::span(&_finishCost, 1));
    if (_buttonEffect) {
        Core::ButtonColors* colors = _affordable ? _activeButtonColors : _disabledButtonColors;
        if (colors) _buttonEffect->setColors(colors);
    }
    Core::ColorAsset* amountColor = _affordable ? _normalCurrencyColor : _notEnoughCurrencyColor;
    if (_finishAmount && amountColor) _finishAmount->setColor(amountColor->value());
    // Comes last, once the parts are switched on or off and their texts and icon are set, so that
    // the layout works with the final contents.
    if (_buttonLayout) _buttonLayout->Align();
}

void MissionFinishButton::OnButtonPressed() {
    // The provider is asked at each press and may be unset or answer null. This runs before the
    // checks below, so even a press that buys nothing is reported.
    if (LiveOps::Progression::IPiggyBankService* piggy = FinishButtonPiggyBank() ? FinishButtonPiggyBank()() : nullptr;
        piggy && _buttonRect) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the button's centre: (100, 40)
        // and (300, 100) give (200, 70).
        const auto corners = _buttonRect->GetWorldCorners();
        piggy->OnSpendCurrencyButtonPressed((corners[0] + corners[2]) * 0.5f);
    }
    if (!_assignment || !_services || !_cost) return;
    // The time left now, not when the price was last shown: a mission that
    // ended meanwhile, or whose finish is already paid, costs nothing.
    const bool running = _services->IsCurrentMission(*_assignment) && _assignment->hasBeenStarted() &&
                         _assignment->timeRemaining().totalSeconds() > 0.0;
    if (!running) {
        if (_onClose) _onClose();
        return;
    }
    // Takes the lower of the fresh price and the shown one. Shown 12 and now 9 charges 9; shown 12
    // and now 15 charges 12. With different currencies the amounts can't be compared, so the fresh
    // price stands.
    Economy::CurrencyItem price = _cost->CalculateCost(_assignment->timeRemaining().totalMinutes());
    if (price.type() == _finishCost.type())
        price = Economy::CurrencyItem(price.type(), std::min(price.count(), _finishCost.count()));
    const std::span<const Economy::CurrencyItem> priceSpan(&price, 1);
    // TrySpend is reached only when CanSpend agrees, and a refusal from either takes the same
    // path. The button then shows the refused price, which becomes the limit for the next press.
    if (!_services->CanSpend(priceSpan) || !_services->TrySpend(SpendSource, PurchaseName, priceSpan)) {
        Core::View::system().HandleNotEnoughCurrency(priceSpan, nullptr);
        UpdateFinishCost(price);
        return;
    }
    // Reached only after the wallet has paid; finishing earlier would give the finish away when
    // the spend fails. The mission gets the amount really charged, which can be lower than the one
    // shown.
    _assignment->FinishMission(price);
    if (_missionOnboardingSaveKey && !_missionOnboardingSaveKey->completed())
        _missionOnboardingSaveKey->setCompleted(true);
    if (_onClose) _onClose();
}

// Points the scene references at the clone's own parts. The colour assets and the onboarding key
// are not mapped, so the clone shares them with its source.
void MissionFinishButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _buttonRect = map.Map(_buttonRect);
    _buttonEffect = map.Map(_buttonEffect);
    _finishText = map.Map(_finishText);
    _finishAmount = map.Map(_finishAmount);
    _completeNowText = map.Map(_completeNowText);
    _finishImage = map.Map(_finishImage);
    _buttonLayout = map.Map(_buttonLayout);
}

// Registers the designer fields only; what Init and UpdateFinishCost store is runtime state and
// stays out.
void MissionFinishButton::Reflect(Engine::TypeBuilder<MissionFinishButton>& t) {
    using B = MissionFinishButton;
    t.Name("MissionFinishButton")
        .Base<Engine::Behaviour>()
        .Field("_button", &B::_button)
        .Field("_buttonRect", &B::_buttonRect)
        .Field("_buttonEffect", &B::_buttonEffect)
        .Field("_activeButtonColors", &B::_activeButtonColors)
        .Field("_disabledButtonColors", &B::_disabledButtonColors)
        .Field("_finishText", &B::_finishText)
        .Field("_finishAmount", &B::_finishAmount)
        .Field("_completeNowText", &B::_completeNowText)
        .Field("_finishImage", &B::_finishImage)
        .Field("_buttonLayout", &B::_buttonLayout)
        .Field("_normalCurrencyColor", &B::_normalCurrencyColor)
        .Field("_notEnoughCurrencyColor", &B::_notEnoughCurrencyColor)
        .Field("_missionOnboardingSaveKey", &B::_missionOnboardingSaveKey);
}

} // namespace Vellgate::UI::Menu::Missions
