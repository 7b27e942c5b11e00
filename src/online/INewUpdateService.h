#pragma once
// The new-update notice: due once per app version the remote
// configuration announces that is newer than this app.

#include <optional>
#include <string>

namespace Vellgate::Online {

class INewUpdateService {
public:
    virtual ~INewUpdateService() = default;
    virtual std::optional<std::string> storeUrl() const = 0;
    virtual bool IsNewUpdateNotificationAvailable() = 0;
    virtual void MarkNewUpdateNotificationShown() = 0;
};

} // namespace Vellgate::Online
