#pragma once
// The per-host back-off table of one web client. Keys are host names
// without port, so every port of a host shares one entry; entries are never
// removed. Every operation holds the table's lock for its whole body: this
// is the only lock of the HTTP layer, so synchronous fetches on other
// threads and asynchronous ones on the main thread can share a client.

#include "engine/base/DateTime.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace Vellgate::Online::Http {

class Hosts {
public:
    // Doubles the last duration, clamped to [minTime, maxTime] (the upper
    // bound wins when they cross), from now.
    void BackOff(const std::string& host, float minTime, float maxTime);
    void BackOff(const std::string& host, Engine::DateTime until);
    void DoNotBackOff(const std::string& host);
    double GetBackOffSeconds(const std::string& host) const;

private:
    struct HostData {
        Engine::DateTime backOffUntil = Engine::DateTime::MinValue;
        double lastBackOffDuration = 0.0;
    };
    mutable std::mutex _lock;
    std::map<std::string, HostData, std::less<>> _hostData;
};

} // namespace Vellgate::Online::Http
