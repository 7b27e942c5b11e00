#pragma once
// "Level up a crew character": one per level-up. Locked while every crew
// character is at the highest level of its evolutions.

#include "economy/CountingObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Crew {
class ICharacterDataService;
}

namespace Vellgate::Economy {

class LevelUpCharacterObjectiveFactory final : public DailyGoalsObjectiveFactory {
public:
    static constexpr const char* MissionAnalyticsId = "LevelUpChar{0}";

    class LevelUpCharacterObjective final : public CountingObjective {
    public:
        LevelUpCharacterObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    };

    std::string missionAnalyticsId() const override { return AnalyticsId(MissionAnalyticsId); }
    bool isAvailable() const override;

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<LevelUpCharacterObjectiveFactory>& t);

protected:
    std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) override {
        return std::make_shared<LevelUpCharacterObjective>(*this, progress);
    }
};

} // namespace Vellgate::Economy
