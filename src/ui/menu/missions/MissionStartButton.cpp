/*
 * Shows a mission's start price and, when pressed, checks, charges and starts the mission. Init
 * hands over the assignment, popup, price and services; SetEnabled or SetDisabled then picks the
 * look and refreshes the price, so Init has to come first. A press relies on neither the look nor
 * the displayed price: it asks the services again, takes the payment, starts the mission, and
 * gives the payment back if the start fails. The brief poster and piggy bank come from providers
 * shared by all buttons.
 */
#include "ui/menu/missions/MissionStartButton.h"

#include "economy/CurrencyParameters.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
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
#include "ui/menu/IBriefPoster.h"
#include "ui/menu/missions/IMissionDetailsServices.h"
#include "ui/menu/missions/MissionDetailsPopup.h"
#include "ui/menu/missions/MissionTweens.h"
#include "ui/presentation/assignees/AssigneeParts.h"

#include <functional>

namespace Vellgate::UI::Menu::Missions {

namespace {

// Held in a function-local static, so it is constructed on first use whatever the start-up order
// of other statics. An empty provider means no briefs are shown.
std::function<IBriefPoster*()>& BriefPoster() {
    static std::function<IBriefPoster*()> provider;
    return provider;
}

std::function<LiveOps::Progression::IPiggyBankService*()>& PiggyBank() {
    static std::function<LiveOps::Progression::IPiggyBankService*()> provider;
    return provider;
}

} // namespace

// Stores providers rather than the services themselves, so each press or brief looks up the
// current instance.
void MissionStartButton::InitializeType(std::function<IBriefPoster*()> briefPoster,
                                        std::function<LiveOps::Progression::IPiggyBankService*()> piggyBank) {
    BriefPoster() = std::move(briefPoster);
    PiggyBank() = std::move(piggyBank);
}

void MissionStartButton::ResetTypeForTests() {
    BriefPoster() = {};
    PiggyBank() = {};
}

// The assignment, services, click subscription and pending punch are not copied, so a copy needs
// its own Init.
MissionStartButton::MissionStartButton(const MissionStartButton& o)
    : Engine::Behaviour(o), _button(o._button), _buttonRect(o._buttonRect), _buttonEffect(o._buttonEffect),
      _buttonStartLabel(o._buttonStartLabel), _buttonAmountLabel(o._buttonAmountLabel),
      _buttonCurrencyImage(o._buttonCurrencyImage), _buttonDisabledColors(o._buttonDisabledColors),
      _buttonStartColors(o._buttonStartColors), _buttonOnboardingColors(o._buttonOnboardingColors), _layout(o._layout),
      _normalColor(o._normalColor), _priceChangedColor(o._priceChangedColor),
      _notEnoughCurrencyColor(o._notEnoughCurrencyColor),
      _startMissionOnboardingSaveKey(o._startMissionOnboardingSaveKey) {}

// A pending colour punch targets the amount label, so it is ended together with the button.
MissionStartButton::~MissionStartButton() {
    if (_punchDelay) _punchDelay->Kill();
}

// -1 means no price has been shown yet, so the next showing sets its colour directly instead of
// punching from a price the player saw last time.
void MissionStartButton::OnHid() {
    _previousPrice = -1;
    if (_punchDelay) _punchDelay->Kill();
    _punchDelay.reset();
}

// The click subscription lasts only while the button is enabled; OnDisable drops it, so enabling
// again doesn't make one tap count twice.
void MissionStartButton::OnEnable() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnButtonPressed(); });
}

void MissionStartButton::OnDisable() { _clicked = {}; }

// Only stores the values; the labels change at the next SetEnabled or SetDisabled. The pointers
// are not owned.
void MissionStartButton::Init(Hideout::Missions::MissionAssignment* assignment, MissionDetailsPopup* missionDetails,
                              Economy::CurrencyItem startCost, IMissionDetailsServices* services) {
    _assignment = assignment;
    _missionDetails = missionDetails;
    _startPrice = startCost;
    _services = services;
}

void MissionStartButton::SetEnabled(bool useOnboardingColors) {
    _enabledLook = true;
    if (_buttonEffect) {
        _buttonEffect->setInteractable(true);
        Core::ButtonColors* colors = useOnboardingColors ? _buttonOnboardingColors : _buttonStartColors;
        if (colors) _buttonEffect->setColors(colors);
        // The glow marks the onboarding look only, and is stopped explicitly because the button
        // may have been glowing before.
        if (useOnboardingColors) _buttonEffect->StartGlow();
        else _buttonEffect->StopGlow();
    }
    ShowPrice();
}

void MissionStartButton::SetDisabled() {
    _enabledLook = false;
    if (_buttonEffect) {
        // The disabled look only: the button still takes taps (they explain why).
        if (_buttonDisabledColors) _buttonEffect->setColors(_buttonDisabledColors);
        _buttonEffect->StopGlow();
    }
    ShowPrice();
}

// Prices below 1 count as free: the amount is blank, the icon is hidden and the price is
// affordable. Being short of currency outranks a changed price in the choice of colour. With a
// base price of 100, a price of 80 gets the changed colour if affordable, else the not-enough
// colour; 100 gets the normal one if affordable.
void MissionStartButton::ShowPrice() {
    if (_buttonStartLabel)
        _buttonStartLabel->setText(Core::View::strings().Get("MissionDetailsStart").value_or(std::string()));
    const int price = _startPrice.count();
    if (_buttonAmountLabel) _buttonAmountLabel->setText(price < 1 ? std::string() : Engine::Format("{0}", price));
    if (_buttonCurrencyImage) {
        Presentation::AssigneeParts::SetActive(_buttonCurrencyImage->sceneObject(), price >= 1);
        if (price >= 1 && _startPrice.type()) _buttonCurrencyImage->setSprite(_startPrice.type()->icon());
    }

    const bool affordable = !_services || price < 1 || _services->CanSpend(std::span(&_startPrice, 1));
    // Without an assignment the price is compared with itself, so it never counts as changed.
    const int basePrice = _assignment ? _assignment->mission().basePrice().count() : price;
    Core::ColorAsset* target = !affordable          ? _notEnoughCurrencyColor
                               : price == basePrice ? _normalColor
                                                    : _priceChangedColor;
    if (_buttonAmountLabel && target) {
        const Engine::Color color = target->value();
        // Only a different price punches the label: 100 followed by 80 does, while the first price
        // shown, or the same price with new affordability, changes colour at once.
        if (_previousPrice == -1 || _previousPrice == price) {
            _buttonAmountLabel->setColor(color);
        } else {
            // A punch still waiting from an earlier price would otherwise compete with the new one
            // for the label's colour.
            if (_punchDelay) _punchDelay->Kill();
            _punchDelay = MissionTweens::DelayedColorPunch(_buttonAmountLabel, color, PunchDelay, PunchDuration);
        }
    }
    _previousPrice = price;
    // Comes last because the new text and the icon's visibility change the space the content
    // needs.
    if (_layout) _layout->Align();
}

// Uses the assignment and services without checking them, so the caller must make sure both are
// set, as OnButtonPressed does.
bool MissionStartButton::CanStartNow() const {
    return _assignment->CanStart() && !_assignment->hasBeenStarted() && _services->CanAssignPendingTeam(*_assignment);
}

// The hash of the button's address serves as the brief's id, so repeated taps on one button pass
// the same id. Without a button rect the position stays empty.
void MissionStartButton::ShowBrief() {
    IBriefPoster* poster = BriefPoster() ? BriefPoster()() : nullptr;
    if (!poster) return;
    std::optional<Engine::Vector2> position;
    if (_buttonRect) {
        const Engine::Vector3 p = _buttonRect->position();
        position = Engine::Vector2(p.x, p.y);
    }
    poster->ShowBrief(Core::View::strings().Get(FillTeamBriefKey).value_or(std::string()),
                      static_cast<int>(std::hash<const void*>{}(this)), position, BriefSize);
}

// Every way out before the payment leaves the player's currency untouched.
void MissionStartButton::OnButtonPressed() {
    // Told about each press before any check, even if nothing is spent afterwards. The point
    // passed is the middle between corners 0 and 2.
    if (LiveOps::Progression::IPiggyBankService* piggy = PiggyBank() ? PiggyBank()() : nullptr; piggy && _buttonRect) {
        const auto corners = _buttonRect->GetWorldCorners();
        piggy->OnSpendCurrencyButtonPressed((corners[0] + corners[2]) * 0.5f);
    }
    // Completed by the tap itself, whether or not the mission can start.
    if (_startMissionOnboardingSaveKey && !_startMissionOnboardingSaveKey->completed())
        _startMissionOnboardingSaveKey->setCompleted(true);
    if (!_assignment || !_services) return;

    // The mission may have been replaced while the popup was open; then the popup closes and
    // nothing is charged.
    if (!_services->IsCurrentMission(*_assignment)) {
        if (_missionDetails) _missionDetails->ClosePopup();
        return;
    }
    if (!CanStartNow()) {
        ShowBrief();
        if (_missionDetails) _missionDetails->UpdateUI(false);
        return;
    }
    // Asked anew instead of using the displayed price, which may be out of date by now.
    const Economy::CurrencyItem price = _services->GetMissionStartPrice(*_assignment);
    // A free mission gives an empty span, so the spending calls get no items and the refund below
    // is skipped.
    const std::span<const Economy::CurrencyItem> priceSpan(&price, price.count() >= 1 ? 1 : 0);
    if (!_services->CanSpend(priceSpan) || !_services->TrySpend(SpendSource, PurchaseName, priceSpan)) {
        Core::View::system().HandleNotEnoughCurrency(priceSpan, _buttonRect);
        if (_missionDetails) _missionDetails->UpdateUI(false);
        return;
    }
    // The payment has already been taken here. If a price of 50 was charged and the start fails,
    // the same 50 goes back under the same source, so the player loses nothing.
    if (_services->TryStartMission(*_assignment)) {
        if (_missionDetails) _missionDetails->ClosePopup();
        return;
    }
    if (!priceSpan.empty()) _services->Earn(SpendSource, priceSpan);
    ShowBrief();
    if (_missionDetails) _missionDetails->UpdateUI(false);
}

// The colour sets, colour assets and onboarding key are not mapped, so clones share them with the
// original.
void MissionStartButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _buttonRect = map.Map(_buttonRect);
    _buttonEffect = map.Map(_buttonEffect);
    _buttonStartLabel = map.Map(_buttonStartLabel);
    _buttonAmountLabel = map.Map(_buttonAmountLabel);
    _buttonCurrencyImage = map.Map(_buttonCurrencyImage);
    _layout = map.Map(_layout);
}

// Registers the designer fields only; what Init sets is runtime state and is left out.
void MissionStartButton::Reflect(Engine::TypeBuilder<MissionStartButton>& t) {
    using B = MissionStartButton;
    t.Name("MissionStartButton")
        .Base<Engine::Behaviour>()
        .Field("_button", &B::_button)
        .Field("_buttonRect", &B::_buttonRect)
        .Field("_buttonEffect", &B::_buttonEffect)
        .Field("_buttonStartLabel", &B::_buttonStartLabel)
        .Field("_buttonAmountLabel", &B::_buttonAmountLabel)
        .Field("_buttonCurrencyImage", &B::_buttonCurrencyImage)
        .Field("_buttonDisabledColors", &B::_buttonDisabledColors)
        .Field("_buttonStartColors", &B::_buttonStartColors)
        .Field("_buttonOnboardingColors", &B::_buttonOnboardingColors)
        .Field("_layout", &B::_layout)
        .Field("_normalColor", &B::_normalColor)
        .Field("_priceChangedColor", &B::_priceChangedColor)
        .Field("_notEnoughCurrencyColor", &B::_notEnoughCurrencyColor)
        .Field("_startMissionOnboardingSaveKey", &B::_startMissionOnboardingSaveKey);
}

} // namespace Vellgate::UI::Menu::Missions
