#pragma once
// A reward that unlocks a world and zones of it: paying always asks for
// the world, then for its zones; when either was new and the kind asks
// for it, a feature-unlock event is logged. Once the zones are unlocked
// the kind answers canBePayedOut false. Services as for the unlockable
// rewards (UnlockableLootParameters::InitializeType).

#include "economy/LootParameters.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "localization/StringIDKey.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Economy {

class WorldAndZoneUnlockParameters final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Level::LevelWorld _world = Level::LevelWorld::Main;
    Level::LevelZone _zones = Level::LevelZone::Zone1;
    Onboarding::AbstractCelebrationFlowBase* _flow = nullptr;
    Localization::StringIDKey _unlockDescriptionKey;
    Localization::StringIDKey _unlockedDescriptionKey;
    bool _sendFeatureUnlockEvent = false;
    std::string _analyticsName;

    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _flow; }
    bool canBePayedOut() const override;
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;
    std::optional<std::string> GetDescriptionForUnlock(int amount) const override;
    std::optional<std::string> GetDescriptionForUnlocked(int amount) const override;

    static void Reflect(Engine::TypeBuilder<WorldAndZoneUnlockParameters>& t);
};

} // namespace Vellgate::Economy
