/*
 * Turns the outfit badge on from two events, a character being unlocked and currency being gained.
 * Initialize stores the services and subscribes to them; the handlers only ever switch the badge
 * on, and stop early once it is.
 */
#include "ui/menu/breadcrumbs/PurchasableOutfitBreadcrumb.h"

#include "crew/CharacterData.h"
#include "crew/CharacterEventArgs.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "economy/Wallet.h"

namespace Vellgate::UI::Menu::Breadcrumbs {

void PurchasableOutfitBreadcrumb::Initialize(std::shared_ptr<Economy::Wallet> wallet,
                                             std::shared_ptr<Crew::ICharactersSkinService> skinService,
                                             std::shared_ptr<Crew::ICharacterDataService> characterDataService) {
    _wallet = std::move(wallet);
    _skinService = std::move(skinService);
    _characterDataService = std::move(characterDataService);
    // Cleared before the null checks, so that passing a null service leaves no earlier
    // subscription in place.
    _characterUnlocked = {};
    _currencyGained = {};
    if (_characterDataService)
        _characterUnlocked = _characterDataService->onCharacterUnlocked().Subscribe(
            [this](const Crew::ICharacterDataService&, const Crew::CharacterUnlockedEventArgs& args) {
                if (internalEnabled() || !_skinService || !args.characterData) return;
                if (_skinService->HasPurchasableSkin(args.characterData->id())) setEnabled(true);
            });
    if (_wallet)
        _currencyGained = _wallet->onCurrencyGained().Subscribe(
            [this](Economy::CurrencyParameters& currency, int amount) { OnCurrencyGained(currency, amount); });
}

void PurchasableOutfitBreadcrumb::OnCurrencyGained(Economy::CurrencyParameters& currency, int amount) {
    if (internalEnabled() || !_characterDataService) return;
    for (const Crew::CharacterData* character : _characterDataService->GetCharacters()) {
        if (character && HasNewPurchasableSkin(character->id(), currency, amount)) {
            setEnabled(true);
            return;
        }
    }
}

bool PurchasableOutfitBreadcrumb::HasNewPurchasableSkin(std::string_view characterID,
                                                        Economy::CurrencyParameters& currency, int amount) const {
    // Has is asked before Get, so an unknown id ends here.
    if (!_characterDataService || !_skinService || !_wallet || !_characterDataService->Has(characterID)) return false;
    // The gain is already part of this balance, so held - amount is what the wallet had before.
    // With 120 held after a gain of 50, the earlier balance was 70: a price of 100 is newly
    // affordable, a price of 60 is not.
    const int held = _wallet->GetCurrencyAmount(currency);
    for (const Crew::CharacterSkinParameters* skin : _characterDataService->Get(characterID).GetAllSkins()) {
        if (!skin || skin->initiallyUnlocked() || skin->skinUnlockType() != Crew::CharacterSkinUnlockType::SkinToken ||
            _skinService->IsSkinUnlocked(*skin) || !_wallet->CanSpend(skin->price()))
            continue;
        // Currencies are matched by address, so the price must refer to the same
        // CurrencyParameters object as the event.
        for (const Economy::CurrencyItem& item : skin->price())
            if (item.type() == &currency && item.count() > held - amount) return true;
    }
    return false;
}

} // namespace Vellgate::UI::Menu::Breadcrumbs
