#pragma once
// "Run with <character>": metres run with one crew character chosen for
// the day. The choice is kept as the character's id, a plain string, in the
// goal's extraData, so it holds across restarts; a saved id that no longer
// names a character is replaced by a new choice (stored). A run counts
// while the chosen character is the selected runner, from the run's total
// at its start (a resumed run adds only what is run now).

#include "economy/DailyGoalsObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Crew {
class CharacterData;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::Economy {

class IRunDistance;
class IRunDistanceEvents;

class RunWithCharacterObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    static constexpr const char* MissionAnalyticsId = "RunChar{0}";

    class RunWithCharacterObjective final : public DailyGoalsObjective {
    public:
        RunWithCharacterObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
        std::string displayDescription() const override;
        Crew::CharacterData* requiredCharacter() const { return _requiredCharacter; }

    protected:
        void Dispose(bool disposing) override;

    private:
        void OnRunStarted(IRunDistance& run);
        void OnDistance(int newDistance);
        Crew::CharacterData* _requiredCharacter = nullptr;
        int _distance = 0;
        Engine::Subscription _started;
        Engine::Subscription _ended;
        Engine::Subscription _runDistance;
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characters,
                               Engine::Provider<IRunDistanceEvents> runs);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<RunWithCharacterObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<RunWithCharacterObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
