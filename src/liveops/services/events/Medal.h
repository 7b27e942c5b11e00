#pragma once
// A challenge medal's data asset (IMedal): its id (also its text form), the
// text key of its name, its tier (1 for a new asset; medals rank by tier
// alone), its sprite by asset path and the reward kind shown when it is won
// (a ChallengeMedalLootParameters in content). One asset per medal, shared
// by every goal that names it.
//
// Content form (fields in this order): "_id", "_displayName" (a
// StringIDKey), "_tier", "_sprite", "_celebrationLoot".

#include "liveops/events/IMedal.h"
#include "localization/StringIDKey.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Events {

class Medal : public IMedal {
public:
    const std::string& id() const override { return _id; }
    const std::string& displayNameKey() const override { return _displayName.key(); }
    int tier() const override { return _tier; }
    const std::string& sprite() const override { return _sprite; }
    Economy::LootParameters* celebrationLoot() const override { return _celebrationLoot; }
    bool IsBetterThan(const IMedal* other) const override { return other == nullptr || _tier > other->tier(); }
    const std::string& ToString() const { return _id; }

    // The designer rule: the tier is above 0.
    bool ValidateTier() const { return _tier > 0; }

    static void Reflect(Engine::TypeBuilder<Medal>& t);

    std::string _id;
    Localization::StringIDKey _displayName;
    int _tier = 1;
    std::string _sprite;
    Economy::LootParameters* _celebrationLoot = nullptr;
};

} // namespace Vellgate::LiveOps::Events
