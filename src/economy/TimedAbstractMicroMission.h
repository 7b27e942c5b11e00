#pragma once
// The base of the mission kinds that may have a time limit. With a limit
// above 0 the mission fails once the run's seconds in the level reach
// expireTime (run time: it stands still while the run is paused), and its
// status shows the whole seconds left ("MicroMissionTimeLeft"), written
// once per second and last with 0 before the failure. Without one it
// never expires and its status is its kind's.

#include "economy/AbstractMicroMission.h"

#include <string_view>

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::Economy {

class IMicroMissionRun;

class TimedAbstractMicroMission : public AbstractMicroMission {
public:
    TimedAbstractMicroMission(IMicroMissionRun& run, float expiresInSeconds, int budget,
                              const BudgetedLootTable* lootTable);

    float expireTime() const { return _expireTime; }
    IMicroMissionRun& run() const { return *_run; }

    // The texts of the time left and the kinds' objectives; without them
    // the key itself is shown.
    static void InitializeType(Engine::Provider<Localization::IStrings> strings);
    // The key's text in the current language, else the key.
    static std::string LocalizedText(std::string_view key);
    static void ResetTypeForTests();

protected:
    void End(MissionState newState, EventHandler* eventHandler) override;
    virtual void TimeChanged(float currentTime);
    virtual void UpdateStatus(float secondsLeft);

private:
    float _expireTime = 0.0f;
    int _lastStatusSecondsLeft = -1;
    IMicroMissionRun* _run;
    float _expiresInSeconds = 0.0f;
    Engine::Subscription _timeSubscription;
};

} // namespace Vellgate::Economy
