/*
 * Lets a test set the inputs of the analytics code and read back what it did with them. Settings
 * and Gate answer from public fields that a test changes between steps; writing the record of
 * Settings is silent, while Download also publishes the event that subscribers wait for. UserSave,
 * Ads and LogLines collect results for comparison. Lettered and LetteredText belong together: for
 * the same count one builds the parameters and the other their expected text.
 */
#pragma once
// What the analytics tests share: the SDK stand-ins over one journal (with
// the class-wide state reset around each test), the log lines written, a
// remote configuration whose kill switch a test flips and "downloads", an
// age gate with set answers, a user save and an ad system that keep what
// they are given, and a probe that opens the facade's protected
// operations.

#include "AnalyticsJournal.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/IAdSystemStart.h"
#include "analytics/IAnalyticsUserIdStore.h"
#include "analytics/IPackageSignatureSource.h"
#include "core/logging/Log.h"
#include "online/IAgeGate.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vellgate::Analytics::Testing {

// The using declarations make these base members public and add no behaviour, so a call through
// the probe runs the logger's own code.
class Probe final : public AnalyticsLogger {
public:
    Probe() : AnalyticsLogger("Probe") {}
    using AnalyticsLogger::EndTimedEventSdkEvent;
    using AnalyticsLogger::LogAlternateStoreAnalyticsEvent;
    using AnalyticsLogger::LogAppAnalyticsEventWhenReady;
    using AnalyticsLogger::LogAttributionEvent;
    using AnalyticsLogger::LogEvent;
    using AnalyticsLogger::LogEventSdkEvent;
};

// Works from memory: the download operations return an empty handle and start nothing, so only a
// test's Download announces a change.
class Settings final : public Online::IOnlineSettings<Online::SettingsData> {
public:
    Engine::EventView<> downloaded() override { return _downloaded.view(); }
    bool isDownloading() const override { return false; }
    std::optional<Engine::TimeSpan> age() const override { return std::nullopt; }
    bool isExpired() const override { return false; }
    Parameters& parameters() override { return _parameters; }
    const Parameters& parameters() const override { return _parameters; }
    const Online::SettingsData& data() const override { return record; }
    Engine::RoutineHandle DownloadIfExpiredAsync() override { return {}; }
    Engine::RoutineHandle DownloadAsync() override { return {}; }
    Engine::RoutineHandle DownloadSetsAsync(Online::OnlineSettingsDownloadSetsCompleteHandler) override { return {}; }

    // A download that brings a record with this kill switch.
    void Download(bool killSwitch) {
        // The record changes before the event goes out, so a subscriber that reads data() in its
        // handler finds the new switch.
        record.attributionKillSwitch = killSwitch;
        _downloaded.Publish();
    }

    Online::SettingsData record;

private:
    Engine::Event<> _downloaded;
    Parameters _parameters;
};

// The defaults describe an adult of 30 who allows targeted ads and tracking, so a test changes
// only the answers it is about.
class Gate final : public Online::IAgeGate {
public:
    bool StartAgeGateFlow(std::function<void()>) override { return false; }
    // Not derived from the age: a test of a minor has to set adult itself, as SetUserAge changes
    // only age.
    bool isUserAdult() const override { return adult; }
    bool targetedAdsAllowed() const override { return targetedAds; }
    bool gamePersonalizationAllowed() const override { return true; }
    void SetUserAge(int value) override { age = value; }
    int userAge() const override { return age; }
    bool ageGateShown() const override { return shown; }
    void SetUserConsent(bool, bool, std::optional<Online::ConsentEventPayload>) override {}
    bool ageGateComplete() const override { return true; }
    int restrictionAge() const override { return 16; }
    void DelayedLogging() override { ++delayedLogs; }
    // The status text and the flag below come from the same field, so the two can't contradict
    // each other.
    std::string appTrackingTransparencyStatus() const override { return tracking ? "AUTHORIZED" : "DENIED"; }
    bool appTrackingTransparencyAllowTargetedAds() const override { return tracking; }

    bool adult = true;
    int age = 30;
    bool targetedAds = true;
    bool tracking = true;
    bool shown = false;
    int delayedLogs = 0;
};

class UserSave final : public IAnalyticsUserIdStore {
public:
    const std::string& analyticsUserId() const override { return id; }
    // Counts each store, even one of an unchanged value, so a test can tell that a known id wasn't
    // written again.
    void setAnalyticsUserId(std::string value) override {
        id = std::move(value);
        ++writes;
    }
    std::string id;
    int writes = 0;
};

class Ads final : public IAdSystemStart {
public:
    // Flattens a start into one text such as "user,targeted,adult,30", so a single comparison
    // covers all four arguments and the number of starts.
    void Init(const std::string& userId, bool targetedAdsAllowed, bool isUserAdult, int userAge) override {
        starts.push_back(userId + "," + (targetedAdsAllowed ? "targeted" : "untargeted") + "," +
                         (isUserAdult ? "adult" : "minor") + "," + std::to_string(userAge));
    }
    std::vector<std::string> starts;
};

class Signature final : public IPackageSignatureSource {
public:
    explicit Signature(std::string text) : _text(std::move(text)) {}
    const std::string& packageSignature() const override { return _text; }

private:
    std::string _text;
};

// The messages logged at error and warning level while it lives, from any
// thread.
class LogLines {
public:
    LogLines() {
        _subscription = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
                // Relies on the order of the levels: lower ones are skipped, and what passes
                // without being Error counts as a warning.
                if (level < Core::Logging::LogLevel::Warning) return;
                std::lock_guard lock(_mutex);
                (level == Core::Logging::LogLevel::Error ? _errors : _warnings).emplace_back(message);
            });
    }
    // Returns a copy made under the lock, so the caller can read it while other threads go on
    // logging.
    std::vector<std::string> errors() const {
        std::lock_guard lock(_mutex);
        return _errors;
    }
    std::vector<std::string> warnings() const {
        std::lock_guard lock(_mutex);
        return _warnings;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _errors, _warnings;
    // Declared last and so destroyed first, while the mutex and the lists that its handler uses
    // still exist.
    Engine::Subscription _subscription;
};

// Parameters "a" = "1", "b" = "2", ... for count of them.
inline AnalyticsParameters Lettered(int count) {
    // The names are single characters counted up from 'a', so they stay letters up to a count of
    // 26.
    AnalyticsParameters parameters;
    for (int i = 0; i < count; ++i)
        parameters.insert_or_assign(std::string(1, char('a' + i)), std::to_string(i + 1));
    return parameters;
}

// "{a=1, b=2, ...}" for the first count lettered parameters.
inline std::string LetteredText(int count) {
    // The separator goes before each entry but the first: count 2 gives {a=1, b=2} and count 0
    // gives {}.
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i ? ", " : "") + std::string(1, char('a' + i)) + "=" + std::to_string(i + 1);
    return text + "}";
}

} // namespace Vellgate::Analytics::Testing
