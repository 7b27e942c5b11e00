#pragma once
// What the remote-configuration layer needs of the app platform SDK: its
// initialisation (done yet, the task to wait for, usable afterwards) and
// its remote-configuration product. The application frame implements it
// over the installed SDK. A platform without the SDK (isInstalled false)
// has no remote configuration, but its settings still download.

#include "engine/platform/PlatformTask.h"

namespace Engine {
class RemoteConfig;
}

namespace Vellgate::Online {

class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;
    virtual bool isInstalled() const = 0;
    virtual bool initDone() const = 0;
    virtual Engine::PlatformAction InitAsync() = 0;
    virtual bool canUse() const = 0;
    // Only while canUse() is true.
    virtual Engine::RemoteConfig& remoteConfig() = 0;
};

} // namespace Vellgate::Online
