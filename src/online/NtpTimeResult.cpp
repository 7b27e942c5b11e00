#include "online/NtpTimeResult.h"

#include <cmath>

namespace Vellgate::Online {

Engine::TimeSpan NtpTimeResult::offset() const {
    const Engine::TimeSpan sum = (serverReceiveTime - transmitTime) + (serverTransmitTime - receiveTime);
    return Engine::TimeSpan::FromMilliseconds(std::nearbyint(sum.totalMilliseconds() / 2.0));
}

} // namespace Vellgate::Online
