#pragma once
// The analytics SDK stand-ins over one journal, installed for one test:
// the analytics' class-wide state is reset when it is made and when it
// goes. Calls() lists what reached one provider as "operation(arguments)"
// texts, so a test reads the journal the way the game writes it.
//
// AppSdk is the app platform SDK's start-up on a chosen executor (a manual
// one by default, so the test decides when it finishes), answered from the
// same script.

#include "analytics/AnalyticsProviders.h"
#include "analytics/AnalyticsRuntime.h"
#include "analytics/EventSdkAnalytics.h"
#include "analytics/IAnalyticsSdkInitializer.h"
#include "engine/platform/AlternateStoreKit.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/EventAnalyticsSdk.h"
#include "engine/platform/GameAnalyticsSdk.h"
#include "engine/platform/IExecutor.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/VirtualClock.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

class AppSdk final : public Vellgate::Analytics::IAnalyticsSdkInitializer {
public:
    AppSdk(Engine::PlatformJournal& journal, Engine::PlatformScript& script, Engine::IExecutor& executor)
        : _sdk(std::make_shared<Engine::AppPlatformSdk>(journal, script, executor, _clock)) {}

    std::shared_ptr<Engine::AppPlatformSdk> sdk() const override { return _sdk; }
    Engine::PlatformAction InitAsync() override {
        std::lock_guard lock(_mutex);
        if (_done) return Engine::PlatformAction::FromResult(std::monostate{});
        if (!_task)
            _task = _sdk->CheckAndFixDependenciesAsync().ContinueWith(
                [this](const Engine::PlatformTask<Engine::DependencyStatus>& check) {
                    _canUse = !check.isFaulted() && !check.isCanceled() &&
                              check.result() == Engine::DependencyStatus::Available && _sdk->defaultInstanceExists();
                    _done = true;
                });
        return *_task;
    }
    bool initDone() const override { return _done; }
    bool canUse() const override { return _canUse; }

private:
    Engine::VirtualClock _clock;
    std::shared_ptr<Engine::AppPlatformSdk> _sdk;
    std::mutex _mutex;
    std::optional<Engine::PlatformAction> _task;
    std::atomic<bool> _done{false};
    std::atomic<bool> _canUse{false};
};

// One event as the event analytics SDK received it.
struct LoggedEvent {
    std::string eventId;
    std::vector<std::pair<std::string, std::string>> parameters;
    bool timed = false;
    bool operator==(const LoggedEvent&) const = default;
};

// Every "logEvent" the event analytics SDK of a journal received, in order.
inline std::vector<LoggedEvent> EventSdkEventsOf(const Engine::PlatformJournal& journal) {
    std::vector<LoggedEvent> events;
    for (const Engine::PlatformCall& call : journal.CallsOf("EventSdk")) {
        if (call.operation() != "logEvent") continue;
        LoggedEvent event;
        event.eventId = std::get<std::string>(call.values.front().value());
        if (call.values.size() == 3)
            event.parameters = std::get<Engine::PlatformValue::TextPairs>(call.values[1].value());
        event.timed = std::get<bool>(call.values.back().value());
        events.push_back(std::move(event));
    }
    return events;
}

class AnalyticsJournal {
public:
    explicit AnalyticsJournal(Engine::IExecutor* appSdkExecutor = nullptr) {
        Vellgate::Analytics::AnalyticsRuntime::ResetForTests();
        appSdk = std::make_shared<AppSdk>(journal, script, appSdkExecutor ? *appSdkExecutor : manualExecutor);
        Vellgate::Analytics::AnalyticsRuntime::instance().Install(ProvidersOf(*this));
    }
    // The stand-ins of one journal, to install again after a reset.
    static Vellgate::Analytics::AnalyticsProviders ProvidersOf(AnalyticsJournal& sdks) {
        Vellgate::Analytics::AnalyticsProviders providers;
        providers.eventSdk = sdks.eventSdk;
        providers.attribution = sdks.attribution;
        providers.gameAnalytics = sdks.gameAnalytics;
        providers.alternateStore = sdks.alternateStore;
        providers.appSdk = sdks.appSdk;
        providers.buildType = [&sdks] { return sdks.buildType; };
        providers.eventSdkApiKey = [&sdks] { return sdks.apiKey; };
        return providers;
    }
    ~AnalyticsJournal() { Vellgate::Analytics::AnalyticsRuntime::ResetForTests(); }
    AnalyticsJournal(const AnalyticsJournal&) = delete;
    AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

    // The event analytics SDK started, and what its start-up recorded
    // forgotten.
    void StartEventSdk(const std::string& userId = "user") {
        Vellgate::Analytics::EventSdkAnalytics::Init(userId, std::nullopt);
        journal.Clear();
    }

    // "operation(argument, ...)" for each call to the provider, in order.
    std::vector<std::string> Calls(std::string_view provider) const {
        std::vector<std::string> texts;
        for (const Engine::PlatformCall& call : journal.CallsOf(provider)) {
            std::string text = std::string(call.operation()) + "(";
            for (std::size_t i = 0; i < call.arguments.size(); ++i)
                text += (i ? ", " : "") + call.arguments[i];
            texts.push_back(text + ")");
        }
        return texts;
    }

    // Every "logEvent" the event analytics SDK received, in order.
    std::vector<LoggedEvent> EventSdkEvents() const { return EventSdkEventsOf(journal); }

    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    Engine::ManualExecutor manualExecutor;
    std::string buildType = "release";
    std::string apiKey = "TESTKEY0123456789ABC";
    std::shared_ptr<Engine::EventAnalyticsSdk> eventSdk = std::make_shared<Engine::EventAnalyticsSdk>(journal, script);
    std::shared_ptr<Engine::AttributionSdk> attribution = std::make_shared<Engine::AttributionSdk>(journal);
    std::shared_ptr<Engine::GameAnalyticsSdk> gameAnalytics = std::make_shared<Engine::GameAnalyticsSdk>(journal);
    std::shared_ptr<Engine::AlternateStoreKit> alternateStore = std::make_shared<Engine::AlternateStoreKit>(journal);
    std::shared_ptr<AppSdk> appSdk;
};

} // namespace TestSupport
