#include "engine/loop/ExchangePacing.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<int> g_inFlight{0};
}

void ExchangePacing::Begin() { g_inFlight.fetch_add(1); }

void ExchangePacing::End() {
    int current = g_inFlight.load();
    while (current > 0 && !g_inFlight.compare_exchange_weak(current, current - 1)) {
    }
}

int ExchangePacing::inFlight() { return g_inFlight.load(); }

} // namespace Engine
