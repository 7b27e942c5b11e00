/*
 * Builds the vault buttons, orders them by stock and turns presses into a selection or a purchase.
 * Setup stores the services and creates the buttons; Refresh then reads the stock, lets Order
 * decide what shows, and applies the result to the scene. A press comes back through
 * OnVaultSelected, which goes by the real stock: an owned kind is selected, any other goes to the
 * wallet or the video path. Both purchase paths end in VaultPurchased, which adds the vault and
 * refreshes the row. The popup and video answers capture the panel and the kind, so both must
 * still exist when an answer arrives.
 */
#include "ui/menu/vaults/VaultSelectionButtonPanel.h"

#include "analytics/AnalyticsParameters.h"
#include "economy/CoinParameters.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "hideout/VaultRoom.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/vaults/VaultKinds.h"
#include "hideout/vaults/VaultParameters.h"
#include "hideout/vaults/VaultService.h"
#include "shop/IAdSystem.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/IShopPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"
#include "ui/core/ViewFonts.h"
#include "ui/menu/vaults/VaultPurchaseConfirmationPopup.h"
#include "ui/menu/vaults/VaultSelectionButton.h"

#include <algorithm>

namespace Vellgate::UI::Menu::Vaults {

using Hideout::Upgrades::VaultPriceType;

// Works on plain values only, without touching scene or services. Example: stock Tier1 x2, Tier2
// x0, Tier3 x1, with Tier2 once owned and in range, gives Tier3, Tier1, Tier2.
std::vector<VaultSelectionButtonPanel::Shown> VaultSelectionButtonPanel::Order(const std::vector<Stock>& stock,
                                                                               VaultType lowest, VaultType highest,
                                                                               const VaultType* selected,
                                                                               bool vaultActive) {
    std::vector<Shown> shown;
    // The first pass takes the owned kinds and the second the rest; walking the stock backwards
    // puts the highest tier first in each, which relies on the input being in ascending order.
    for (const bool owned : {true, false})
        for (auto it = stock.rbegin(); it != stock.rend(); ++it) {
            if ((it->count > 0) != owned) continue;
            const bool inRange = lowest <= it->type && it->type <= highest;
            if (it->count <= 0 && !(inRange && it->everOwned)) continue;
            int displayed = it->count;
            // Grouping above uses the real count, so a selected kind with one vault stays among
            // the owned ones yet displays 0. With a vault active the count is shown unreduced.
            if (!vaultActive && selected && *selected == it->type) displayed = std::max(0, displayed - 1);
            shown.push_back({it->type, displayed});
        }
    return shown;
}

// Only the designer fields are copied; services, buttons, selection and pending flags start empty,
// so a copy needs its own Setup.
VaultSelectionButtonPanel::VaultSelectionButtonPanel(const VaultSelectionButtonPanel& o)
    : Engine::Behaviour(o), _layout(o._layout), _layoutTransform(o._layoutTransform),
      _vaultSelectionButtonTemplate(o._vaultSelectionButtonTemplate), _viewport(o._viewport) {}

// Meant to run once per panel: buttons are appended to the list, so a second call would add a
// second set. The pointers are kept and must outlive the panel's use of them.
void VaultSelectionButtonPanel::Setup(Hideout::VaultRoom* room, Hideout::Vaults::VaultService* vaults,
                                      Hideout::Upgrades::IVaultParameterProvider* parameters,
                                      std::function<void(const Hideout::Vaults::VaultParameters&)> onVaultSelected,
                                      const Localization::IStrings& strings, Economy::Wallet* wallet,
                                      Shop::IAdSystem* adSystem) {
    _room = room;
    _vaults = vaults;
    _wallet = wallet;
    _adSystem = adSystem;
    _onVaultSelected = std::move(onVaultSelected);
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // The services are already stored by now, so leaving here gives a panel with no buttons, and
    // Refresh then lays out an empty row.
    if (!scenes || !_vaultSelectionButtonTemplate || !_layoutTransform || !parameters) return;
    for (VaultType type : Types) {
        const Hideout::Vaults::VaultParameters* kind = parameters->GetVaultParameters(type);
        // A kind the provider doesn't know gets no button, so the list can be shorter than Types
        // but keeps its order.
        if (!kind) continue;
        VaultSelectionButton* button = scenes->Instantiate(*_vaultSelectionButtonTemplate, _layoutTransform);
        Core::ViewFonts::Share(*sceneObject(), *button->sceneObject());
        button->Setup(
            *kind, [this](const Hideout::Vaults::VaultParameters& v) { OnVaultSelected(v); }, strings, wallet);
        _selectionButtons.push_back(button);
    }
    _order.reserve(_selectionButtons.size());
    auto* rect = dynamic_cast<Engine::RectTransform*>(_vaultSelectionButtonTemplate->sceneObject()->transform());
    // Room taken by one button including the gap after it: a template 200 wide with spacing 20
    // gives 220. A missing rect or layout adds 0.
    _elementWidth = (rect ? rect->sizeDelta().x : 0.0f) + (_layout ? _layout->spacing() : 0.0f);
}

// Can be called repeatedly; it reads the stock afresh and reuses the existing buttons. Before
// Setup has supplied the room and vault service it does nothing.
void VaultSelectionButtonPanel::Refresh(bool scrollToHighestTier, bool updateButtons) {
    (void)scrollToHighestTier;
    if (!_vaults || !_room) return;
    std::vector<Stock> stock;
    for (VaultSelectionButton* button : _selectionButtons) {
        const VaultType type = button->vaultParameters()->type();
        stock.push_back({type, _vaults->GetVaultCount(type), _vaults->HasOwnedVault(type)});
    }
    // Tier1 is only a filler when nothing is selected: Order then gets a null pointer and never
    // reads it.
    const VaultType selected = selectedVault ? selectedVault->type() : VaultType::Tier1;
    const std::vector<Shown> shown = Order(stock, Hideout::Vaults::GetLowestAwardableVaultType(*_room),
                                           Hideout::Vaults::GetHighestPurchasableVaultType(*_room),
                                           selectedVault ? &selected : nullptr, _vaults->IsVaultActive());
    _order.clear();
    for (VaultSelectionButton* button : _selectionButtons) {
        const VaultType type = button->vaultParameters()->type();
        auto it = std::find_if(shown.begin(), shown.end(), [type](const Shown& s) { return s.type == type; });
        if (it == shown.end()) {
            button->sceneObject()->SetActive(false);
            continue;
        }
        // When false, the counts and time estimates stay as they were and only visibility and
        // order change; VaultPurchased relies on this.
        if (updateButtons) {
            button->SetCount(it->displayedCount);
            // The detached vault is used only to read the time of a fresh one and is destroyed
            // right after. If none is returned, the old estimate stays.
            if (std::unique_ptr<Hideout::Vaults::Vault> fresh = _vaults->GetDetachedVault(type))
                button->SetTimeEstimate(fresh->timeRemaining());
        }
        button->sceneObject()->SetActive(true);
        // The position in the shown list becomes the child position, which sets the on-screen
        // order.
        button->transform()->SetSiblingIndex(static_cast<int>(it - shown.begin()));
    }
    // The buttons are stored in Types order, so the shown list drives the outer loop to obtain
    // them in screen order.
    for (const Shown& s : shown)
        for (VaultSelectionButton* button : _selectionButtons)
            if (button->vaultParameters()->type() == s.type) _order.push_back(button);
    // Counts a gap after the last button too: four buttons at 220 make 880, which overflows a
    // viewport 800 wide. Without a viewport the row never counts as overflowing.
    const float width = _elementWidth * static_cast<float>(shown.size());
    _overflowing = _viewport && width > _viewport->rect().width;
    if (_layout) {
        _layout->_childAlignment = _overflowing ? Core::HorizontalAlignment::Left : Core::HorizontalAlignment::Center;
        _layout->Align();
    }
}

std::vector<VaultSelectionButton*> VaultSelectionButtonPanel::shownButtons() const { return _order; }

void VaultSelectionButtonPanel::SetButtonsActive(bool active) {
    for (VaultSelectionButton* button : _selectionButtons)
        button->SetActive(active);
}

// Compares addresses, not types, so the argument must be the very object the provider returned
// during Setup; an equal copy finds nothing.
VaultSelectionButton*
VaultSelectionButtonPanel::GetButtonFromParameter(const Hideout::Vaults::VaultParameters& parameters) const {
    for (VaultSelectionButton* button : _selectionButtons)
        if (button->vaultParameters() == &parameters) return button;
    return nullptr;
}

void VaultSelectionButtonPanel::OnVaultSelected(const Hideout::Vaults::VaultParameters& vault) {
    if (!_vaults) return;
    // Asks the service, not the button, because the displayed count can be one lower than the real
    // stock.
    if (_vaults->GetVaultCount(vault.type()) < 1) {
        if (vault.purchasePriceType() == VaultPriceType::Currency) {
            PurchaseWithCurrency(vault);
            return;
        }
        if (vault.purchasePriceType() == VaultPriceType::AdVideo && _adSystem && !_videoPending) {
            // Set before the call, so that an answer given during the call itself clears the flag
            // last. An unwatched video also clears it, and the next press can try again.
            _videoPending = true;
            const Hideout::Vaults::VaultParameters* kind = &vault;
            _adSystem->TryPlayVideo(PurchaseSource, [this, kind](bool watched) {
                _videoPending = false;
                if (watched) VaultPurchasedByVideo(*kind);
            });
        }
        return;
    }
    if (selectedVault == &vault) return;
    // Updated before the callback, so the screen already sees the new selection when it is told.
    selectedVault = &vault;
    if (_onVaultSelected) _onVaultSelected(vault);
}

void VaultSelectionButtonPanel::PurchaseWithCurrency(const Hideout::Vaults::VaultParameters& vault) {
    const Economy::CurrencyItem& price = vault.purchasePrice();
    // A price without a currency type cannot be charged, so the press ends here.
    if (!_wallet || !price.type()) return;
    Core::IUISystem& ui = Core::View::system();
    if (!_wallet->CanSpend(price)) {
        // The last argument tells the shop whether the missing currency is coins. If the popup
        // isn't bound, nothing opens.
        if (auto* shop = dynamic_cast<Core::IShopPopup*>(ui.popups().TryGetBound("shopPopup")))
            shop->ShowShop(true, false, dynamic_cast<const Economy::CoinParameters*>(price.type()) != nullptr);
        return;
    }
    auto* popup =
        dynamic_cast<VaultPurchaseConfirmationPopup*>(ui.popups().TryGetBound("vaultPurchaseConfirmationPopup"));
    // One confirmation at a time: its answer is the one purchase.
    if (!popup || _purchasePending) return;
    // Raised before Show and lowered first thing in the answer, whether confirmed or declined, so
    // later presses can ask again.
    _purchasePending = true;
    const Hideout::Vaults::VaultParameters* kind = &vault;
    popup->Show({kind, [this, kind](bool confirmed) {
                     _purchasePending = false;
                     if (!confirmed || !_wallet) return;
                     // One copy of the price serves both the charge and the analytics, so the two
                     // agree.
                     const Economy::CurrencyItem cost = kind->purchasePrice();
                     // The balance may have changed while the popup was open, so the spend itself
                     // decides; when it fails, no vault is added.
                     if (!_wallet->TrySpend(PurchaseSource, Hideout::Upgrades::ToString(kind->type()), {cost})) return;
                     const Analytics::CurrencyAnalyticsItem analytics{cost.type()->name(), cost.count()};
                     VaultPurchased(*kind, VaultPriceType::Currency, &analytics);
                 }});
}

void VaultSelectionButtonPanel::VaultPurchasedByVideo(const Hideout::Vaults::VaultParameters& vault) {
    VaultPurchased(vault, VaultPriceType::AdVideo, nullptr);
}

// Called only after payment or a watched video. A null price means no currency was spent.
void VaultSelectionButtonPanel::VaultPurchased(const Hideout::Vaults::VaultParameters& vault, VaultPriceType priceType,
                                               const Analytics::CurrencyAnalyticsItem* price) {
    // Collects the other kinds on offer at this moment: visible, pressable and out of stock. This
    // must come before the vault is added and the row refreshed, since the refresh can change
    // which buttons are visible.
    std::vector<VaultType> others;
    for (VaultSelectionButton* button : _selectionButtons)
        if (button != GetButtonFromParameter(vault) && button->sceneObject()->activeSelf() && button->interactable() &&
            _vaults->GetVaultCount(button->vaultParameters()->type()) < 1)
            others.push_back(button->vaultParameters()->type());
    _vaults->AddPurchasedVault(vault.type(), PurchaseSource, others, priceType, price);
    if (VaultSelectionButton* button = GetButtonFromParameter(vault)) button->HideBuyContainer();
    // Reorders the row without rewriting every label; only the bought kind's count is updated
    // afterwards. Going from 0 to 1, it moves into the owned group and then reads "x1".
    Refresh(false, false);
    if (VaultSelectionButton* button = GetButtonFromParameter(vault))
        button->SetCount(_vaults->GetVaultCount(vault.type()));
}

// Maps the designer pointers to the clone's own objects, including the button template, which
// Setup later instantiates from.
void VaultSelectionButtonPanel::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _layout = map.Map(_layout);
    _layoutTransform = map.Map(_layoutTransform);
    _vaultSelectionButtonTemplate = map.Map(_vaultSelectionButtonTemplate);
    _viewport = map.Map(_viewport);
}

// Describes the designer fields only; what Setup and Refresh fill in is not listed.
void VaultSelectionButtonPanel::Reflect(Engine::TypeBuilder<VaultSelectionButtonPanel>& t) {
    using P = VaultSelectionButtonPanel;
    t.Name("VaultSelectionButtonPanel")
        .Base<Engine::Behaviour>()
        .Field("_layout", &P::_layout)
        .Field("_layoutTransform", &P::_layoutTransform)
        .Field("_vaultSelectionButtonTemplate", &P::_vaultSelectionButtonTemplate)
        .Field("_viewport", &P::_viewport);
}

} // namespace Vellgate::UI::Menu::Vaults
