#pragma once
// The bonus-XP weekend's record in the remote configuration (section
// "bonusXpWeekend"): an event record with the XP bonus it pays while it
// runs, a fraction (0.5 = +50 %). Keys "xpBonus" and "schedules", read
// through the constructor; a missing "xpBonus" is 0.5, like the record
// of a configuration without the section.

#include "liveops/events/EventSettings.h"

#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class BonusXpWeekendSettings : public LiveOps::Events::EventSettings {
public:
    static constexpr float DefaultXpBonus = 0.5f;

    explicit BonusXpWeekendSettings(float xpBonus = DefaultXpBonus,
                                    std::optional<std::vector<LiveOps::Events::Schedule>> schedules = std::nullopt)
        : EventSettings(std::move(schedules)), _xpBonus(xpBonus) {}

    float xpBonus() const { return _xpBonus; }

    static void Reflect(Engine::TypeBuilder<BonusXpWeekendSettings>& t);

private:
    float _xpBonus = DefaultXpBonus;
};

} // namespace Vellgate::Online
