#pragma once
// The remote-configuration layer's view of the app platform SDK installed
// through AnalyticsSdkInitializer (none on the desktop build).

#include "online/IRemoteConfigSdk.h"

namespace Vellgate::App::Root {

class AppPlatformRemoteConfigSdk final : public Online::IRemoteConfigSdk {
public:
    bool isInstalled() const override;
    bool initDone() const override;
    Engine::PlatformAction InitAsync() override;
    bool canUse() const override;
    Engine::RemoteConfig& remoteConfig() override;
};

} // namespace Vellgate::App::Root
