#pragma once
// The score boost's upgrade blueprint: its icon follows the score-boost
// power upgrade, showing the sprite at that upgrade's current tier index.
// The index comes from the source the workshop installs; without one (the
// workshop does not exist yet) the kind shows its own icon.

#include "economy/UpgradeBlueprintParameters.h"
#include "hideout/upgrades/TierValueIconData.h"

#include <functional>

namespace Vellgate::Economy {

class ScoreBoostBlueprintParameters final : public UpgradeBlueprintParameters {
public:
    Hideout::Upgrades::TierValueIconData _iconData;

    std::string icon() const override;

    static void SetCurrentTierIndexSource(std::function<int()> source);

    static void Reflect(Engine::TypeBuilder<ScoreBoostBlueprintParameters>& t);
};

} // namespace Vellgate::Economy
