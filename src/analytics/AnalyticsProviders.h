#pragma once
// What the analytics talk to, installed once by the composition root (and
// by tests): the event analytics, attribution, game analytics and
// alternative-store SDKs, the app platform SDK's start-up (its app
// analytics and crash reporter), the build type text of the build
// information and the event analytics SDK's API key (the built-in key
// unless a test gives another). A provider left empty receives nothing.

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class AlternateStoreKit;
class AttributionSdk;
class EventAnalyticsSdk;
class GameAnalyticsSdk;
} // namespace Engine

namespace Vellgate::Analytics {

class IAnalyticsSdkInitializer;

struct AnalyticsProviders {
    std::shared_ptr<Engine::EventAnalyticsSdk> eventSdk;
    std::shared_ptr<Engine::AttributionSdk> attribution;
    std::shared_ptr<Engine::GameAnalyticsSdk> gameAnalytics;
    std::shared_ptr<Engine::AlternateStoreKit> alternateStore;
    std::shared_ptr<IAnalyticsSdkInitializer> appSdk;
    std::function<std::string()> buildType;
    std::function<std::string()> eventSdkApiKey;
};

} // namespace Vellgate::Analytics
