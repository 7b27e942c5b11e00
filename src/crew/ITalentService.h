#pragma once
// The player's talents and perks: the lookups by id (talents over all
// tiers in tier order, perks in the data's order), the tiers, and the
// accumulated talent points with their change event. A tier is open when
// talentPoints >= its pointsToUnlock; the service enforces neither that nor
// one talent a tier (the talents page does). Points only grow: the one
// writer is the skin unlock.
//
// Events: talentPointsChanged(service) after every write of talentPoints,
// also of the value it already has.
//
// Fails: GetTalentTier outside 0 .. numberOfTalentTiers() - 1 is an
// IndexOutOfRangeError.

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

#include <string>

namespace Vellgate::Crew {

class Perk;
class Talent;
class TalentTier;

class ITalentService {
public:
    using TalentsById = Engine::OrderedMap<std::string, Talent*>;
    using PerksById = Engine::OrderedMap<std::string, Perk*>;

    virtual ~ITalentService() = default;
    virtual const TalentsById& talentsById() const = 0;
    virtual const PerksById& perksById() const = 0;
    virtual int numberOfTalentTiers() const = 0;
    virtual int talentPoints() const = 0;
    virtual void setTalentPoints(int value) = 0;
    virtual Engine::EventView<const ITalentService&> talentPointsChanged() = 0;
    virtual const TalentTier& GetTalentTier(int index) const = 0;
};

} // namespace Vellgate::Crew
