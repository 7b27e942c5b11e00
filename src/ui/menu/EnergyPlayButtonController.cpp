/*
 * Keeps a play button's look in line with whether a run can be paid for. InitializeType supplies
 * sources shared by all buttons, and Init connects one button to them; each wallet change then
 * runs UpdateVisuals, which compares the new answer with _canClick and either applies colours or
 * starts the bounce. Init itself does not choose colours, so the first look needs an UpdateVisuals
 * call or a wallet change.
 */
#include "ui/menu/EnergyPlayButtonController.h"

#include "economy/records/IEnergyAmounts.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/tweens/UIBounceAndFlashTween.h"

namespace Vellgate::UI::Menu {

namespace {
// Shared by every button, and empty until InitializeType is called.
struct TypeState {
    Engine::Provider<Economy::IEnergyAmounts> energyService;
    EnergyPlayButtonController::WalletChanges walletChanged;
};
TypeState& State() {
    static TypeState state;
    return state;
}
} // namespace

// The wallet source must be set before a button's Init, which reads it only once. A late energy
// source is still picked up by IsCurrentlyClickable.
void EnergyPlayButtonController::InitializeType(Engine::Provider<Economy::IEnergyAmounts> energyService,
                                                WalletChanges walletChanged) {
    State() = {std::move(energyService), std::move(walletChanged)};
}

void EnergyPlayButtonController::ResetTypeForTests() { State() = {}; }

// The energy service, subscription, tween and remembered padding are not copied, so a copy needs
// its own Init.
EnergyPlayButtonController::EnergyPlayButtonController(const EnergyPlayButtonController& other)
    : Engine::Behaviour(other), _buttonEffect(other._buttonEffect), _overlay(other._overlay),
      _energyIconContainer(other._energyIconContainer), _buttonLayout(other._buttonLayout),
      _enoughEnergyButtonColors(other._enoughEnergyButtonColors),
      _notEnoughEnergyButtonColors(other._notEnoughEnergyButtonColors), _bounceAndFlashFX(other._bounceAndFlashFX),
      _pulsatingGlow(other._pulsatingGlow), _playLabel(other._playLabel), _playLabelKey(other._playLabelKey) {}

// The tween's callback captures this, so it must not outlive the button.
EnergyPlayButtonController::~EnergyPlayButtonController() {
    if (_bounce) _bounce->Kill();
}

void EnergyPlayButtonController::Init(const Localization::IStrings& strings) {
    if (State().energyService) _energyService = State().energyService();
    _walletChanged =
        State().walletChanged ? State().walletChanged([this] { UpdateVisuals(); }) : Engine::Subscription{};
    _rectTransform = Engine::RectTransform::Of(sceneObject());
    if (_playLabel) _playLabel->setText(strings.Get(_playLabelKey).value_or(std::string{}));
    AlignButton();
    // Must be read while the layout still has its designed padding: after
    // SetEnergyIconEnabled(false) has set it to 0, 0 would be remembered as the width for the
    // icon.
    if (_buttonLayout) _leftPaddingWithIcon = _buttonLayout->padding().left;
}

bool EnergyPlayButtonController::IsCurrentlyClickable() const {
    // Before Init (or without its source at Init) it is asked for here.
    if (!_energyService && State().energyService) _energyService = State().energyService();
    // With the system enabled, an amount of 0 gives false and 1 gives true; a missing or disabled
    // service gives true whatever the amount.
    return !_energyService || !_energyService->enabled() || _energyService->energyAmount() > 0;
}

bool EnergyPlayButtonController::bouncing() const { return _bounce && _bounce->isActive(); }

void EnergyPlayButtonController::UpdateVisuals() {
    const bool was = _canClick;
    const bool now = IsCurrentlyClickable();
    // Stored before the tween starts, so that its callback sees was as true and takes the colour
    // branch instead of starting another bounce. For example, energy going 0 to 1 gives was false,
    // now true, and a bounce; the callback then finds true and true and applies the enough-energy
    // colours. As _canClick begins as true, a first update with energy does not bounce.
    _canClick = now;
    if (!now || was || !_bounceAndFlashFX) {
        Apply(now ? _enoughEnergyButtonColors : _notEnoughEnergyButtonColors);
        return;
    }
    // Just became clickable: the bounce first; its callbacks bring the colours.
    if (_bounce) _bounce->Kill();
    // The callback evaluates the energy afresh, so if it ran out during the bounce the not-enough
    // colours are applied.
    _bounce = _bounceAndFlashFX->Animate(transform(), _overlay, [this](auto) { UpdateVisuals(); });
}

// Without a colour set the button keeps the colours it has.
void EnergyPlayButtonController::Apply(Core::ButtonColors* colors) {
    if (_buttonEffect && colors) _buttonEffect->setColors(colors);
}

void EnergyPlayButtonController::SetEnergyIconEnabled(bool enabledState) {
    // An unchanged state returns early and leaves padding and alignment alone.
    if (!_energyIconContainer || _energyIconContainer->activeSelf() == enabledState) return;
    _energyIconContainer->SetActive(enabledState);
    if (!_buttonLayout) return;
    Core::LayoutPadding padding = _buttonLayout->padding();
    // With a designed left padding of 24, hiding the icon gives 0 and showing it gives 24 again;
    // the other sides are kept. The layout is then aligned anew to take up the change.
    padding.left = enabledState ? _leftPaddingWithIcon : 0;
    _buttonLayout->setPadding(padding);
    AlignButton();
}

void EnergyPlayButtonController::AlignButton() {
    if (_buttonLayout) _buttonLayout->Align();
}

void EnergyPlayButtonController::StartGlow() {
    if (_pulsatingGlow) _pulsatingGlow->StartGlow();
}

void EnergyPlayButtonController::StopGlow() {
    if (_pulsatingGlow) _pulsatingGlow->StopGlow();
}

// The two colour sets and _bounceAndFlashFX are not mapped, so a clone goes on using the same ones
// as its template.
void EnergyPlayButtonController::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _buttonEffect = map.Map(_buttonEffect);
    _overlay = map.Map(_overlay);
    _energyIconContainer = map.Map(_energyIconContainer);
    _buttonLayout = map.Map(_buttonLayout);
    _pulsatingGlow = map.Map(_pulsatingGlow);
    _playLabel = map.Map(_playLabel);
}

void EnergyPlayButtonController::Reflect(Engine::TypeBuilder<EnergyPlayButtonController>& t) {
    t.Name("EnergyPlayButtonController")
        .Base<Engine::Behaviour>()
        .Field("_buttonEffect", &EnergyPlayButtonController::_buttonEffect)
        .Field("_overlay", &EnergyPlayButtonController::_overlay)
        .Field("_energyIconContainer", &EnergyPlayButtonController::_energyIconContainer)
        .Field("_buttonLayout", &EnergyPlayButtonController::_buttonLayout)
        .Field("_enoughEnergyButtonColors", &EnergyPlayButtonController::_enoughEnergyButtonColors)
        .Field("_notEnoughEnergyButtonColors", &EnergyPlayButtonController::_notEnoughEnergyButtonColors)
        .Field("_bounceAndFlashFX", &EnergyPlayButtonController::_bounceAndFlashFX)
        .Field("_pulsatingGlow", &EnergyPlayButtonController::_pulsatingGlow)
        .Field("_playLabel", &EnergyPlayButtonController::_playLabel)
        .Field("_playLabelKey", &EnergyPlayButtonController::_playLabelKey);
}

} // namespace Vellgate::UI::Menu
