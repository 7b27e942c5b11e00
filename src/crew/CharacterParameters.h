#pragma once
// The designer data of one crew character (a data asset). Its id is the
// asset's name (NameAssets of the store gives it): the key of its saved
// state, its selected skin, its new-item badge and its assignee id.
//
// The first skin is the default one. Its level table, ability and colour
// are assets of their own; its token reward kind and the reward that
// unlocks it are economy kinds, only named here, so the economy's type
// registration registers this record (it sees both).
//
// Least form: the presentation setups (UI models, onboarding) join with
// the crew views.
//
// Fails: GetSkinParameters with an id none of the skins has is an
// ArgumentError for "skinId" ("Character <id> does not have a skin with
// the name: <skinId>").

#include "crew/CharacterUnlockOrigin.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Economy {
class CurrencyLootParameters;
class UnlockCharacterLootParameters;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout {
class ColorAffinity;
}

namespace Vellgate::Crew {

class CharacterEvolutions;
class CharacterSkinParameters;

namespace Abilities {
class EffectiveAbility;
class EffectiveAbilityParameters;
} // namespace Abilities

class CharacterParameters {
public:
    // Plain text, used as is (also as the analytics character name).
    std::string _displayName;
    std::vector<CharacterSkinParameters*> _skins;
    int _uiPriority = 0;
    // The reward kind of the character's own tokens; a run counts this
    // currency as the selected runner's tokens.
    Economy::CurrencyLootParameters* _currencyLootParameters = nullptr;
    // Unlocked whatever the saved state says.
    bool _initiallyUnlocked = false;
    CharacterEvolutions* _characterEvolutions = nullptr;
    std::string _inlineFormat;
    // The text token that stands for the character in localised messages.
    std::string _inlineToken;
    Hideout::ColorAffinity* _colorAffinity = nullptr;
    // The reward kind that unlocks the character.
    Economy::UnlockCharacterLootParameters* _characterLootParameter = nullptr;
    CharacterUnlockOrigin _unlockOrigin = CharacterUnlockOrigin::Story;
    Abilities::EffectiveAbilityParameters* _abilityParameters = nullptr;

    const std::string& id() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }
    const std::string& displayName() const { return _displayName; }
    int uiPriority() const { return _uiPriority; }
    bool initiallyUnlocked() const { return _initiallyUnlocked; }
    const CharacterEvolutions* evolutions() const { return _characterEvolutions; }
    const Hideout::ColorAffinity* colorAffinity() const { return _colorAffinity; }
    CharacterUnlockOrigin unlockOrigin() const { return _unlockOrigin; }
    Economy::CurrencyLootParameters* currencyLootParameters() const { return _currencyLootParameters; }
    Economy::UnlockCharacterLootParameters* characterLootParameter() const { return _characterLootParameter; }

    // The first skin whose id is skinId (array order).
    const CharacterSkinParameters& GetSkinParameters(std::string_view skinId) const;
    // Null for a character without skins.
    const CharacterSkinParameters* GetDefaultSkinParameters() const {
        return _skins.empty() ? nullptr : _skins.front();
    }
    const std::vector<CharacterSkinParameters*>& GetSkins() const { return _skins; }
    // Null for a character without ability parameters.
    const Abilities::EffectiveAbility* GetEffectiveAbility(int tier) const;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterParameters")
            .Field("_displayName", &CharacterParameters::_displayName)
            .Field("_skins", &CharacterParameters::_skins)
            .Field("_uiPriority", &CharacterParameters::_uiPriority)
            .Field("_currencyLootParameters", &CharacterParameters::_currencyLootParameters)
            .Field("_initiallyUnlocked", &CharacterParameters::_initiallyUnlocked)
            .Field("_characterEvolutions", &CharacterParameters::_characterEvolutions)
            .Field("_inlineFormat", &CharacterParameters::_inlineFormat)
            .Field("_inlineToken", &CharacterParameters::_inlineToken)
            .Field("_colorAffinity", &CharacterParameters::_colorAffinity)
            .Field("_characterLootParameter", &CharacterParameters::_characterLootParameter)
            .Field("_unlockOrigin", &CharacterParameters::_unlockOrigin)
            .Field("_abilityParameters", &CharacterParameters::_abilityParameters);
    }

private:
    std::string _name;
};

} // namespace Vellgate::Crew
