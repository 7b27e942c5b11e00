#pragma once
// The outcome of one exchange with one time server: the device clock just
// before the request (T1) and after the reply (T4), the server's receive
// (T2) and transmit (T3) times, or why the exchange failed.

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <optional>
#include <string>

namespace Vellgate::Online {

struct NtpTimeResult {
    std::string server;
    Engine::DateTime transmitTime;
    Engine::DateTime receiveTime;
    Engine::DateTime serverReceiveTime;
    Engine::DateTime serverTransmitTime;
    std::optional<std::string> exception;

    bool successful() const { return !exception.has_value(); }
    // ((T2 - T1) + (T3 - T4)) / 2, to whole milliseconds.
    Engine::TimeSpan offset() const;
    // The device's clock now, corrected by offset.
    Engine::DateTime time(Engine::DateTime deviceUtcNow) const { return deviceUtcNow + offset(); }
};

} // namespace Vellgate::Online
