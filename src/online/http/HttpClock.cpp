/*
 * Hands out the installed clock or, while none is installed, the machine's.
 */
#include "online/http/HttpClock.h"

#include "engine/platform/MachineClock.h"

#include <atomic>

namespace Vellgate::Online::Http {

namespace {
const Engine::MachineClock g_machine;
std::atomic<const Engine::IClock*> g_clock{nullptr};
} // namespace

const Engine::IClock& HttpClock::Get() {
    // One load serves both the null test and the dereference, so an Install in between can't split
    // them.
    const Engine::IClock* clock = g_clock.load();
    return clock != nullptr ? *clock : g_machine;
}

void HttpClock::Install(const Engine::IClock* clock) { g_clock.store(clock); }

} // namespace Vellgate::Online::Http
