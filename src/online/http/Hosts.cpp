#include "online/http/Hosts.h"

#include "online/http/HttpClock.h"

#include <algorithm>

namespace Vellgate::Online::Http {

void Hosts::BackOff(const std::string& host, float minTime, float maxTime) {
    std::lock_guard lock(_lock);
    HostData& data = _hostData[host];
    double duration = data.lastBackOffDuration * 2.0;
    if (duration < minTime) duration = minTime;
    if (duration > maxTime) duration = maxTime;
    data.lastBackOffDuration = duration;
    data.backOffUntil = HttpClock::Get().utcNow().AddSeconds(duration);
}

void Hosts::BackOff(const std::string& host, Engine::DateTime until) {
    std::lock_guard lock(_lock);
    HostData& data = _hostData[host];
    data.backOffUntil = until.ToUniversalTime();
    const double seconds = (data.backOffUntil - HttpClock::Get().utcNow()).totalSeconds();
    data.lastBackOffDuration = std::max(0.0, seconds);
}

void Hosts::DoNotBackOff(const std::string& host) {
    std::lock_guard lock(_lock);
    const auto it = _hostData.find(host);
    if (it == _hostData.end()) return;
    it->second.lastBackOffDuration = 0.0;
    it->second.backOffUntil = Engine::DateTime::MinValue;
}

double Hosts::GetBackOffSeconds(const std::string& host) const {
    std::lock_guard lock(_lock);
    const auto it = _hostData.find(host);
    if (it == _hostData.end()) return 0.0;
    const Engine::DateTime now = HttpClock::Get().utcNow();
    if (now >= it->second.backOffUntil) return 0.0;
    return (it->second.backOffUntil - now).totalSeconds();
}

} // namespace Vellgate::Online::Http
