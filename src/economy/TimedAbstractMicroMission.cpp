/*
 * Adds an optional countdown to a mission. The constructor fixes the expiry time on the level
 * clock and subscribes to its changes; each change reaches TimeChanged, which refreshes the status
 * and fails the mission once no time is left. The texts come from one provider shared by all
 * missions.
 */
#include "economy/TimedAbstractMicroMission.h"

#include "core/util/MiscExtensions.h"
#include "economy/IMicroMissionRun.h"
#include "engine/base/TextFormat.h"
#include "engine/base/TimeSpan.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"

#include <cmath>
#include <memory>

namespace Vellgate::Economy {

namespace {

Engine::Provider<Localization::IStrings>& TypeStrings() {
    static Engine::Provider<Localization::IStrings> strings;
    return strings;
}

std::string TimeLeftText(const std::string& seconds) {
    // Either step can come up empty: no provider may be set, or the provider may return null. In
    // both cases, as with a missing entry, the key itself serves as the format text.
    const auto strings = TypeStrings() ? TypeStrings()() : nullptr;
    std::optional<std::string> text;
    if (strings) text = strings->Get(Localization::StringID::MicroMissionTimeLeft);
    return Engine::Format(text ? *text : std::string(Localization::StringID::MicroMissionTimeLeft), seconds);
}

} // namespace

void TimedAbstractMicroMission::InitializeType(Engine::Provider<Localization::IStrings> strings) {
    TypeStrings() = std::move(strings);
}

std::string TimedAbstractMicroMission::LocalizedText(std::string_view key) {
    const auto strings = TypeStrings() ? TypeStrings()() : nullptr;
    std::optional<std::string> text;
    // An empty key skips the lookup and comes back as an empty text.
    if (strings && !key.empty()) text = strings->Get(key);
    return text ? *text : std::string(key);
}

void TimedAbstractMicroMission::ResetTypeForTests() { TypeStrings() = nullptr; }

TimedAbstractMicroMission::TimedAbstractMicroMission(IMicroMissionRun& run, float expiresInSeconds, int budget,
                                                     const BudgetedLootTable* lootTable)
    : AbstractMicroMission(budget, lootTable), _run(&run) {
    if (expiresInSeconds > 0.0f) {
        _expiresInSeconds = expiresInSeconds;
        // The seconds shown are never below 0, so -1 matches none of them and the first update
        // always writes a status.
        _lastStatusSecondsLeft = -1;
        // With the clock at 12.5 and a limit of 30, the mission expires at 42.5.
        _expireTime = run.secondsSpentInLevel().value() + expiresInSeconds;
        _timeSubscription = run.secondsSpentInLevel().onChanged().Subscribe([this](const float& t) { TimeChanged(t); });
    } else {
        // An expire time of 0 stands for no limit, and End relies on it to know that there is no
        // clock subscription to drop.
        _expireTime = 0.0f;
    }
}

void TimedAbstractMicroMission::TimeChanged(float currentTime) {
    const float left = _expireTime - currentTime;
    // The status is updated before the failure, and a late clock step is clamped, so the last text
    // shows 0 and not a negative time.
    UpdateStatus(left > 0.0f ? left : 0.0f);
    if (left <= 0.0f) Failed();
}

void TimedAbstractMicroMission::UpdateStatus(float secondsLeft) {
    // Rounding up keeps 0 for the moment time is up: 2.25 seconds left show as 3, and 0.1 as 1.
    const int n = static_cast<int>(std::ceil(secondsLeft));
    // The clock may change many times within a second; stopping here spares the formatting and the
    // Changed call until the whole number differs.
    if (n == _lastStatusSecondsLeft) return;
    _lastStatusSecondsLeft = n;
    _status = TimeLeftText(Core::Util::MiscExtensions::FormatToShorthandTime(Engine::TimeSpan::FromSeconds(n)));
    Changed();
}

void TimedAbstractMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    // The clock is let go before the base ends the mission, so later ticks do not reach a finished
    // one.
    if (_expireTime > 0.0f) _timeSubscription = Engine::Subscription();
    AbstractMicroMission::End(newState, eventHandler);
}

} // namespace Vellgate::Economy
