#pragma once
// A character skin's designer data: the runner model it shows, how it is
// unlocked and its name; a skin is unlocked under its id (the asset name).
// Least form: the crew issue adds the skin's perk, rarity and price. The
// model is a template; the runner instantiates it for each run.

#include "crew/CharacterSkinUnlockType.h"
#include "economy/records/IUnlock.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Vellgate::Crew {

class CharacterSkinParameters final : public Economy::IUnlock {
public:
    Engine::SceneObject* characterModelTemplate = nullptr;
    CharacterSkinUnlockType _skinUnlockType = CharacterSkinUnlockType::Loot;
    // Plain text until the crew issue localizes it.
    std::string _displayName;

    const std::string& id() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }
    CharacterSkinUnlockType skinUnlockType() const { return _skinUnlockType; }
    const std::string& displayName() const { return _displayName; }
    std::string unlockKey() const override { return _name; }
    void OnUnlocked() override {}

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterSkinParameters")
            .Field("characterModelTemplate", &CharacterSkinParameters::characterModelTemplate)
            .Field("_skinUnlockType", &CharacterSkinParameters::_skinUnlockType)
            .Field("_displayName", &CharacterSkinParameters::_displayName);
    }

private:
    std::string _name;
};

} // namespace Vellgate::Crew
