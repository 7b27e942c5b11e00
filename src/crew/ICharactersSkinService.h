#pragma once
// The crew's skins: which exist and which are unlocked (a skin is unlocked
// when its id is among the saved unlock keys), unlocking them (paying skin
// tokens where the skin is sold for them), a character's selected skin and
// the skins feature's own unlock.
//
// Events: onUnlocked() when the skins feature is unlocked by a character
// level-up (not when it already holds at start-up).
//
// Fails: the character operations with an id of no character fail with
// the character service's ArgumentError for "id";
// GetSkinPurchaseBreadcrumbForCharacter of a character without an entry is
// an ArgumentError for "characterID", "No skin purchase breadcrumb found
// for <id>".

#include "engine/base/Event.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Vellgate::UI::Menu {
class BreadcrumbAsset;
}

namespace Vellgate::Crew {

class CharacterSkinParameters;

class ICharactersSkinService {
public:
    virtual ~ICharactersSkinService() = default;
    // The character's skins in their order (the first is the default).
    virtual const std::vector<CharacterSkinParameters*>& GetSkinsForCharacter(std::string_view characterID) = 0;
    // Every character's skins, characters in the service's order.
    virtual std::vector<CharacterSkinParameters*> GetAllSkins() const = 0;
    // False, changing nothing, for a locked skin; otherwise selects it
    // (logging the change when it was another skin) and answers true.
    virtual bool TrySelectSkin(std::string_view characterID, CharacterSkinParameters& skin) = 0;
    // Null for a character without skins.
    virtual const CharacterSkinParameters* GetSelectedSkin(std::string_view characterID) = 0;
    // The skins feature is unlocked.
    virtual bool isUnlocked() const = 0;
    virtual bool IsSkinUnlocked(const CharacterSkinParameters& skin) const = 0;
    // Unlocks the skin, paying a skin-token skin's price first, and grants
    // its perk and its rarity's talent points; false, changing nothing,
    // when the price cannot be paid or the skin is already unlocked.
    virtual bool TryUnlockSkin(CharacterSkinParameters& skin, std::string_view source) = 0;
    // (unlocked, total) of the character's skins.
    virtual std::pair<int, int> GetSkinAmounts(std::string_view characterID) = 0;
    // Some skin of the character is sold for skin tokens, locked, not
    // unlocked from the start, and its price can be paid now.
    virtual bool HasPurchasableSkin(std::string_view characterID) const = 0;
    virtual UI::Menu::BreadcrumbAsset* GetSkinPurchaseBreadcrumbForCharacter(std::string_view characterID) const = 0;
    virtual Engine::EventView<> onUnlocked() = 0;
};

} // namespace Vellgate::Crew
