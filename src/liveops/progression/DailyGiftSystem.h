#pragma once
// The daily gift. Least form: locked, no gift, the next payout at the
// start of the day after the local now of the clock it is given; the
// dailies issue adds the gifts, their claiming and the save record, and
// binds it for IDailyGiftSystem.

#include "liveops/progression/IDailyGiftSystem.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class DailyGiftSystem final : public IDailyGiftSystem {
public:
    explicit DailyGiftSystem(std::function<Engine::DateTime()> localNow) : _localNow(std::move(localNow)) {}

    bool isUnlocked() const override { return false; }
    bool isDailyGiftAvailable() const override { return false; }
    bool firstDailyGiftCollected() const override { return false; }
    bool isTodayDailyGiftAvailable() const override { return false; }
    bool todayDailyGiftSeen() const override { return false; }
    Engine::EventView<> onCurrentDayClaimed() override { return _claimed.view(); }
    Engine::DateTime nextPayout() const override;

    static void Reflect(Engine::TypeBuilder<DailyGiftSystem>& t);

private:
    std::function<Engine::DateTime()> _localNow;
    Engine::Event<> _claimed;
};

} // namespace Vellgate::LiveOps::Progression
