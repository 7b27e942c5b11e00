#pragma once
// Limits and trust every web request of the process shares, set once at
// start-up. A connection that cannot be made within connectTimeoutSeconds,
// or that moves fewer than lowSpeedBytesPerSecond for lowSpeedSeconds, ends
// as a transport error, so a stalled server never leaves a request waiting
// for ever. extraCaFile adds one certificate authority file to the system's
// trust store; nothing turns certificate or host verification off.

#include <string>

namespace Engine {

struct WebTransportSettings {
    double connectTimeoutSeconds = 15.0;
    long lowSpeedBytesPerSecond = 1;
    double lowSpeedSeconds = 30.0;
    std::string extraCaFile;

    // Copies; safe from any thread.
    static WebTransportSettings Current();
    // Non-positive limits are ArgumentOutOfRangeError naming the field.
    static void Set(const WebTransportSettings& settings);
    static void ResetForTests();
};

} // namespace Engine
