#pragma once
// The app platform SDK's start-up as analytics waits for it (answered by
// the app's AnalyticsSdkInitializer): the SDK, when one is installed; the
// shared start-up task (the first call starts it); initDone once it has
// finished either way; canUse when the SDK is usable. Safe from any thread.

#include "engine/platform/PlatformTask.h"

#include <memory>

namespace Engine {
class AppPlatformSdk;
}

namespace Vellgate::Analytics {

class IAnalyticsSdkInitializer {
public:
    virtual ~IAnalyticsSdkInitializer() = default;
    virtual std::shared_ptr<Engine::AppPlatformSdk> sdk() const = 0;
    virtual Engine::PlatformAction InitAsync() = 0;
    virtual bool initDone() const = 0;
    virtual bool canUse() const = 0;
};

} // namespace Vellgate::Analytics
