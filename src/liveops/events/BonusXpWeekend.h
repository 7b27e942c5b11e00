#pragma once
// The bonus-XP weekend. Least form: never active; the events issue adds
// its periods and tags, and binds it for IBonusXpWeekend.

#include "liveops/events/IBonusXpWeekend.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Events {

class BonusXpWeekend final : public IBonusXpWeekend {
public:
    float GetXpBonus() const override { return 0.0f; }
    bool IsActive() const override { return false; }
    std::optional<bool> IsActivePeriodTagged(BonusXpWeekendTag) const override { return std::nullopt; }

    static void Reflect(Engine::TypeBuilder<BonusXpWeekend>& t);
};

} // namespace Vellgate::LiveOps::Events
