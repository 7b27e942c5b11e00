/*
 * Shows one slot in the mode the display asks for and reports presses back by index. Init supplies
 * the index, callback, strings and price and must run before Show, which switches the visible
 * parts and remembers the mode and robot for the display to read on a tap. Enabling and disabling
 * the cell connects and drops the button's click. The unlock animation starts either from Show,
 * when the mode leaves Locked, or from PlayUnlock.
 */
#include "ui/menu/vaults/VaultScreenAssigneeDisplayCell.h"

#include "crew/abilities/AbilityCalculation.h"
#include "economy/Wallet.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "hideout/IVaultOpeningAssignee.h"
#include "localization/IStrings.h"
#include "ui/core/ColorAsset.h"
#include "ui/menu/missions/AssigneeSelectionCell.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplayCellContent.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

#include <string>

namespace Vellgate::UI::Menu::Vaults {

namespace {

// Accepts parts that are not set, and calls SetActive just on a real change, so repeated refreshes
// don't switch objects needlessly.
void ShowPart(Engine::SceneObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// A missing translation, or a call before Init has set the strings, gives the key itself.
std::string CellText(const Localization::IStrings* strings, const char* key) {
    return strings ? strings->Get(key).value_or(key) : std::string(key);
}

} // namespace

Economy::INewItemFlags* VaultScreenAssigneeDisplayCell::inventoryService = nullptr;

// Leaves out the runtime state: a copy has no callback until Init, and its mode starts as
// Assignee, so its first Show plays no unlock animation.
VaultScreenAssigneeDisplayCell::VaultScreenAssigneeDisplayCell(const VaultScreenAssigneeDisplayCell& o)
    : Engine::Behaviour(o), _button(o._button), _selectionCell(o._selectionCell), _infoCard(o._infoCard),
      _lockedContent(o._lockedContent), _addContent(o._addContent), _buyContent(o._buyContent), _overlay(o._overlay),
      _buyText(o._buyText), _buyPriceText(o._buyPriceText), _addText(o._addText), _lockedText(o._lockedText),
      _buyNormalColor(o._buyNormalColor), _buyNotEnoughCurrencyColor(o._buyNotEnoughCurrencyColor) {}

// The tween scales the info card and is stopped here so that it does not run on after the cell.
VaultScreenAssigneeDisplayCell::~VaultScreenAssigneeDisplayCell() {
    if (_unlockTween) _unlockTween->Kill();
}

void VaultScreenAssigneeDisplayCell::OnEnable() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
}

void VaultScreenAssigneeDisplayCell::OnDisable() { _clicked = {}; }

void VaultScreenAssigneeDisplayCell::Init(int cellIndex, std::function<void(int)> onPressed,
                                          const Localization::IStrings& strings, Economy::CurrencyItem purchasePrice) {
    _cellIndex = cellIndex;
    _onPressed = std::move(onPressed);
    _strings = &strings;
    _purchasePrice = purchasePrice;
    if (_buyText) _buyText->setText(CellText(_strings, BuyKey));
    if (_addText) _addText->setText(CellText(_strings, AddKey));
    if (_buyPriceText) _buyPriceText->setText(std::to_string(_purchasePrice.count()));
}

void VaultScreenAssigneeDisplayCell::Show(const Economy::Wallet* wallet, DisplayMode mode, bool withOverlay,
                                          const Crew::Abilities::AbilityCalculation* calculation,
                                          Hideout::IVaultOpeningAssignee* vaultAssignee) {
    // Compares with the old mode, so it must come before the assignment below. Locked to Add
    // animates; Locked to Locked, as on a plain refresh, does not.
    if (_currentMode == DisplayMode::Locked && mode != DisplayMode::Locked) PlayUpgradeAnimation();
    _currentMode = mode;
    _currentAssignee = vaultAssignee;

    const bool locked = mode == DisplayMode::Locked;
    // A locked cell stays tappable under its overlay because its tap leads to the room upgrade; an
    // add prompt under the overlay does not respond.
    if (_button) _button->setInteractable(!withOverlay || locked);
    ShowPart(_overlay, withOverlay || locked);

    const bool showsAssignee = mode == DisplayMode::Assignee;
    if (_selectionCell) ShowPart(_selectionCell->sceneObject(), showsAssignee);
    ShowPart(_infoCard, !showsAssignee);
    ShowPart(_addContent, mode == DisplayMode::Add);
    ShowPart(_buyContent, mode == DisplayMode::Buy);
    ShowPart(_lockedContent, locked);
    if (mode == DisplayMode::Buy && _buyPriceText) {
        // Worked out only when the offer is shown, so a change in the wallet appears at the next
        // Show. Without a wallet or a currency type the price counts as not affordable.
        const bool affordable = wallet && _purchasePrice.type() && wallet->CanSpend(_purchasePrice);
        Core::ColorAsset* color = affordable ? _buyNormalColor : _buyNotEnoughCurrencyColor;
        if (color) _buyPriceText->setColor(color->value());
    }
    if (!showsAssignee || !vaultAssignee || !_selectionCell) return;
    // The cell's index picks its entry in the calculation. No calculation, an index past the end
    // or an empty entry leaves 0: cell 2 with 2 entries, for instance, shows 0.
    float value = 0.0f;
    if (calculation) {
        const auto data = calculation->assigneeData();
        if (_cellIndex >= 0 && static_cast<std::size_t>(_cellIndex) < data.size() &&
            !data[static_cast<std::size_t>(_cellIndex)].empty())
            value = static_cast<float>(data[static_cast<std::size_t>(_cellIndex)].totalAssigneeStrength());
    }
    _selectionCell->Init(
        vaultAssignee,
        std::make_shared<VaultScreenAssigneeDisplayCellContent>(inventoryService, *vaultAssignee, std::string(), value),
        nullptr, true, false, true);
}

bool VaultScreenAssigneeDisplayCell::interactable() const { return _button && _button->interactable(); }

void VaultScreenAssigneeDisplayCell::SetLockedContentText(int roomLevelRequired) {
    if (_lockedText) _lockedText->setText(Engine::Format(CellText(_strings, LockedKey), roomLevelRequired));
}

// Hides the whole cell until PlayUnlock brings it back, so a call to one needs the other.
void VaultScreenAssigneeDisplayCell::PrepareForUnlock() { ShowPart(sceneObject(), false); }

void VaultScreenAssigneeDisplayCell::PlayUnlock() {
    ShowPart(sceneObject(), true);
    PlayUpgradeAnimation();
}

void VaultScreenAssigneeDisplayCell::PlayUpgradeAnimation() {
    // Counted before the card is checked, so the number rises even when there is no card to
    // animate.
    ++_upgradeAnimations;
    if (!_infoCard) return;
    // A tween still running would fight the new one over the same scale.
    if (_unlockTween) _unlockTween->Kill();
    Engine::Transform& card = *_infoCard->transform();
    card.setLocalScale(Engine::Vector3(UnlockStartScale));
    _unlockTween = Presentation::CelebrationTweens::Scale(card, Engine::Vector3(1.0f), UnlockDuration);
    // OutBack runs past its target before settling, so the card grows from 0.5 to beyond 1 and
    // then comes back to 1.
    if (_unlockTween) _unlockTween->SetEase(Engine::Ease::OutBack, UnlockOvershoot);
}

void VaultScreenAssigneeDisplayCell::OnClicked() {
    if (_onPressed) _onPressed(_cellIndex);
}

// Points the scene references at the clone's own parts. The two colour assets are not mapped, so
// clone and original share them.
void VaultScreenAssigneeDisplayCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _selectionCell = map.Map(_selectionCell);
    _infoCard = map.Map(_infoCard);
    _lockedContent = map.Map(_lockedContent);
    _addContent = map.Map(_addContent);
    _buyContent = map.Map(_buyContent);
    _overlay = map.Map(_overlay);
    _buyText = map.Map(_buyText);
    _buyPriceText = map.Map(_buyPriceText);
    _addText = map.Map(_addText);
    _lockedText = map.Map(_lockedText);
}

void VaultScreenAssigneeDisplayCell::Reflect(Engine::TypeBuilder<VaultScreenAssigneeDisplayCell>& t) {
    using C = VaultScreenAssigneeDisplayCell;
    t.Name("VaultScreenAssigneeDisplayCell")
        .Base<Engine::Behaviour>()
        .Field("_button", &C::_button)
        .Field("_selectionCell", &C::_selectionCell)
        .Field("_infoCard", &C::_infoCard)
        .Field("_lockedContent", &C::_lockedContent)
        .Field("_addContent", &C::_addContent)
        .Field("_buyContent", &C::_buyContent)
        .Field("_overlay", &C::_overlay)
        .Field("_buyText", &C::_buyText)
        .Field("_buyPriceText", &C::_buyPriceText)
        .Field("_addText", &C::_addText)
        .Field("_lockedText", &C::_lockedText)
        .Field("_buyNormalColor", &C::_buyNormalColor)
        .Field("_buyNotEnoughCurrencyColor", &C::_buyNotEnoughCurrencyColor);
}

} // namespace Vellgate::UI::Menu::Vaults
