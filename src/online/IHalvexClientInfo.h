#pragma once
// What backend requests say about the client: application id and version,
// platform, operating system, device model, locale ("language-country")
// and the device's offset from UTC. A null platform, model or OS leaves
// its header(s) out.

#include "engine/base/TimeSpan.h"
#include "online/Version.h"

#include <optional>
#include <string>

namespace Vellgate::Online {

class IHalvexClientInfo {
public:
    virtual ~IHalvexClientInfo() = default;
    virtual std::string appId() const = 0;
    virtual Version appVersion() const = 0;
    virtual std::optional<std::string> platformId() const = 0;
    virtual std::optional<std::string> deviceModel() const = 0;
    virtual std::optional<std::string> osId() const = 0;
    virtual Version osVersion() const = 0;
    virtual std::string deviceLocale() const = 0;
    virtual Engine::TimeSpan deviceUtcOffset() const = 0;
};

} // namespace Vellgate::Online
