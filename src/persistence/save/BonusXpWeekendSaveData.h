#pragma once
// When each bonus-XP-weekend marker was last set (user-data key
// "bonusXpWeekends"); the map is created on the first set.

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "liveops/events/BonusXpWeekendTag.h"

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct BonusXpWeekendSaveData {
    std::optional<Engine::OrderedMap<LiveOps::Events::BonusXpWeekendTag, Engine::DateTime>> tags;

    static void Reflect(Engine::TypeBuilder<BonusXpWeekendSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
