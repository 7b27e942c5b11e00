#pragma once
// A robot's designer data (a data asset): its colour's shared parameters,
// display name, level table (robots read its first evolution), whether it
// is enabled (a disabled robot is not listed as unlocked at start-up and
// is never drawn as a research reward), its ability and the preset its
// model is assembled from. Its id is the
// asset's name (RobotParameterStore::NameAssets). It names the economy's
// blueprint kind through the shared parameters, so the robots'
// registration registers it.

#include "crew/RobotModelPreset.h"
#include "crew/RobotSharedParameters.h"

#include <string>

namespace Vellgate::Crew {

class RobotEvolutions;

namespace Abilities {
class EffectiveAbility;
class EffectiveAbilityParameters;
} // namespace Abilities

class RobotParameters {
public:
    RobotSharedParameters* _sharedParameters = nullptr;
    // Plain text, used as is.
    std::string _displayName;
    RobotEvolutions* _levelsInfo = nullptr;
    bool _enabled = true;
    Abilities::EffectiveAbilityParameters* _abilityParameters = nullptr;
    RobotModelPreset _preset;

    const std::string& id() const { return _id; }
    void setName(std::string value) { _id = std::move(value); }
    const std::string& displayName() const { return _displayName; }
    bool enabled() const { return _enabled; }
    const RobotEvolutions* levelsInfo() const { return _levelsInfo; }
    const RobotModelPreset& preset() const { return _preset; }
    // Null without shared parameters.
    Economy::RobotBlueprintParameters* blueprintType() const {
        return _sharedParameters ? _sharedParameters->_blueprintType : nullptr;
    }
    const Hideout::ColorAffinity* colorAffinity() const {
        return _sharedParameters ? _sharedParameters->_colorAffinity : nullptr;
    }
    // Null for a robot without ability parameters.
    const Abilities::EffectiveAbility* GetEffectiveAbility(int tier) const;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotParameters")
            .Field("_sharedParameters", &RobotParameters::_sharedParameters)
            .Field("_displayName", &RobotParameters::_displayName)
            .Field("_levelsInfo", &RobotParameters::_levelsInfo)
            .Field("_enabled", &RobotParameters::_enabled)
            .Field("_abilityParameters", &RobotParameters::_abilityParameters)
            .Field("_preset", &RobotParameters::_preset);
    }

private:
    std::string _id;
};

} // namespace Vellgate::Crew
