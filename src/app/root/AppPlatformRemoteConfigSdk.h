#pragma once
// The remote-configuration layer's view of the app platform SDK installed
// through AnalyticsSdkInitializer. The desktop build has no remote
// configuration service: the stand-in the composition root makes for
// analytics and crash reports (AnalyticsPlatform) counts as none here, so
// the settings download without overrides as they always did there.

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
