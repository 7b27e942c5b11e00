#include "engine/loop/ExchangePacing.h"

#include <mutex>

namespace Engine {

namespace {
// Read once a frame and changed a few times a second at most: a plain lock
// keeps the count and its generation in step.
std::mutex g_lock;
int g_generation = 0;
int g_inFlight = 0;
} // namespace

int ExchangePacing::Begin() {
    std::lock_guard guard(g_lock);
    ++g_inFlight;
    return g_generation;
}

void ExchangePacing::End(int generation) {
    std::lock_guard guard(g_lock);
    if (generation == g_generation && g_inFlight > 0) --g_inFlight;
}

void ExchangePacing::ReleaseInFlight() {
    std::lock_guard guard(g_lock);
    ++g_generation;
    g_inFlight = 0;
}

int ExchangePacing::inFlight() {
    std::lock_guard guard(g_lock);
    return g_inFlight;
}

} // namespace Engine
