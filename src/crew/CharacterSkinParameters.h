#pragma once
// One character skin's designer data (listed in its character's skins): the
// runner model it shows (a template, instantiated for each run, whose root
// carries the model's animator and CharacterModelVFX), its name (a text
// key; displayName is its text through the texts InitializeType gave), how
// it is unlocked (with its price in skin tokens for a SkinToken skin),
// whether it is unlocked from the start, its rarity and the perk it
// carries. Its id is the asset's name: the skin's unlock key, its value in
// the saved selected skins and the purchase name of a token purchase.
//
// uiCharacterTemplate is the skin's model in the user interface (a
// template whose root carries a UIAnimatable: the revive popup and the
// game-over screen show it). skinUnlockCity names the city (by its
// enumerator's name, "Tokyo") whose season pass grants a GoldPass skin.

#include "crew/CharacterSkinUnlockType.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IUnlock.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Vellgate::Crew {

class ICrewTexts;
class Perk;
class SkinRarityData;

class CharacterSkinParameters final : public Economy::IUnlock {
public:
    Engine::SceneObject* characterModelTemplate = nullptr;
    Engine::SceneObject* uiCharacterTemplate = nullptr;
    CharacterSkinUnlockType _skinUnlockType = CharacterSkinUnlockType::Loot;
    std::string _displayName;
    std::vector<Economy::CurrencyItem> _price;
    bool _initiallyUnlocked = false;
    SkinRarityData* _rarityData = nullptr;
    Perk* _playerPerk = nullptr;
    std::string _skinUnlockCity;

    const std::string& id() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }
    CharacterSkinUnlockType skinUnlockType() const { return _skinUnlockType; }
    // The key's text; the key itself before InitializeType.
    std::string displayName() const;
    const std::vector<Economy::CurrencyItem>& price() const { return _price; }
    bool initiallyUnlocked() const { return _initiallyUnlocked; }
    // Null for a skin without a rarity.
    const SkinRarityData* rarityData() const { return _rarityData; }
    // Null for a skin without a perk.
    Perk* playerPerk() const { return _playerPerk; }
    const std::string& skinUnlockCity() const { return _skinUnlockCity; }
    std::string unlockKey() const override { return _name; }
    void OnUnlocked() override {}

    static void InitializeType(Engine::Provider<ICrewTexts> strings);
    static void ResetTypeForTests();

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterSkinParameters")
            .Field("characterModelTemplate", &CharacterSkinParameters::characterModelTemplate)
            .Field("uiCharacterTemplate", &CharacterSkinParameters::uiCharacterTemplate)
            .Field("_skinUnlockType", &CharacterSkinParameters::_skinUnlockType)
            .Field("_displayName", &CharacterSkinParameters::_displayName)
            .Field("_price", &CharacterSkinParameters::_price)
            .Field("_initiallyUnlocked", &CharacterSkinParameters::_initiallyUnlocked)
            .Field("_rarityData", &CharacterSkinParameters::_rarityData)
            .Field("_playerPerk", &CharacterSkinParameters::_playerPerk)
            .Field("_skinUnlockCity", &CharacterSkinParameters::_skinUnlockCity)
            .Method("InitializeType", &CharacterSkinParameters::InitializeType);
    }

private:
    std::string _name;
};

} // namespace Vellgate::Crew
