#pragma once
// The bonus-XP weekend: its multiplier and when it runs.

#include "liveops/events/Schedule.h"

#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct BonusXpWeekendSettings {
    float xpBonus = 0.5f;
    std::optional<std::vector<LiveOps::Events::Schedule>> schedules;

    static void Reflect(Engine::TypeBuilder<BonusXpWeekendSettings>& t);
};

} // namespace Vellgate::Online
