/*
 * Works out the next payout from the injected clock and describes the class to reflection under
 * its interface.
 */
#include "liveops/progression/DailyGiftSystem.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Progression {

Engine::DateTime DailyGiftSystem::nextPayout() const {
    const Engine::DateTime now = _localNow ? _localNow() : Engine::DateTime();
    // Monday 23:59 and Monday 00:00 both give Tuesday 00:00.
    return now.date().AddDays(1);
}

void DailyGiftSystem::Reflect(Engine::TypeBuilder<DailyGiftSystem>& t) {
    t.Name("DailyGiftSystem").Implements<IDailyGiftSystem>();
}

} // namespace Vellgate::LiveOps::Progression
