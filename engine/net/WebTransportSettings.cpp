/*
 * Keeps one process-wide settings value behind a mutex: readers get a copy and writers replace it
 * whole, so no reader sees half of an update.
 */
#include "engine/net/WebTransportSettings.h"

#include "engine/base/Errors.h"

#include <mutex>

namespace Engine {

namespace {
std::mutex g_lock;
WebTransportSettings g_settings;
} // namespace

WebTransportSettings WebTransportSettings::Current() {
    std::lock_guard lock(g_lock);
    return g_settings;
}

void WebTransportSettings::Set(const WebTransportSettings& settings) {
    // The negated comparison refuses NaN too. The checks run before the assignment, so a rejected
    // call leaves the old settings in place.
    if (!(settings.connectTimeoutSeconds > 0.0)) throw ArgumentOutOfRangeError("connectTimeoutSeconds");
    if (settings.lowSpeedBytesPerSecond <= 0) throw ArgumentOutOfRangeError("lowSpeedBytesPerSecond");
    if (!(settings.lowSpeedSeconds > 0.0)) throw ArgumentOutOfRangeError("lowSpeedSeconds");
    std::lock_guard lock(g_lock);
    g_settings = settings;
}

void WebTransportSettings::ResetForTests() {
    std::lock_guard lock(g_lock);
    g_settings = WebTransportSettings();
}

} // namespace Engine
