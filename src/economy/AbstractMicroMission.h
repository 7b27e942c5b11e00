#pragma once
// The base of every micro-mission kind. Creation rolls the reward once,
// from the table with the budget raised by the accumulated reward bonus
// ((1 + bonus) x budget, halves to even); the reward stays fixed from then
// on. IncreaseProgress counts while the mission runs and succeeds once the
// goal is reached; End sets the final state and raises the matching event.
// A kind's End detaches its own listeners before running this one's.
//
// Fails: a roll that does not give exactly one loot (or no table),
// InvalidDataError naming the table's size of the roll.

#include "economy/IMicroMission.h"
#include "economy/Loot.h"
#include "engine/reflect/Provider.h"

#include <optional>
#include <string>

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Economy {

class BudgetedLootTable;

class AbstractMicroMission : public IMicroMission {
public:
    using EventHandler = Engine::Event<IMicroMission&>;

    AbstractMicroMission(int budget, const BudgetedLootTable* lootTable);

    Engine::EventView<IMicroMission&> succeeded() override { return _succeeded.view(); }
    Engine::EventView<IMicroMission&> failed() override { return _failed.view(); }
    Engine::EventView<IMicroMission&> updated() override { return _updated.view(); }

    const std::string& objective() const override { return _objective; }
    float goal() const override { return _goal; }
    const BudgetedLootTable* lootTable() const override { return _lootTable; }
    int budget() const override { return _budget; }
    const Loot& reward() const override { return _reward; }
    float appliedBonus() const override { return _appliedBonus; }
    float progress() const override { return _progress; }
    const std::string& status() const override { return _status; }
    MissionState state() const override { return _state; }
    std::optional<PowerupWeightModifier> powerupWeightMultiplier() const override { return _powerupWeightMultiplier; }

    void Fail() override;

    // The service of the reward bonus, asked at each creation.
    static void InitializeType(Engine::Provider<Crew::IBonusEffectService> bonusEffectServiceProvider);
    static void ResetTypeForTests();

protected:
    virtual void End(MissionState newState, EventHandler* eventHandler);
    virtual void Failed();
    virtual void Succeeded();
    virtual void Changed();
    virtual void IncreaseProgress(int amount);

    std::string _objective;
    float _goal = 0.0f;
    float _progress = 0.0f;
    std::string _status;
    MissionState _state = MissionState::Started;
    std::optional<PowerupWeightModifier> _powerupWeightMultiplier;
    EventHandler _succeeded;
    EventHandler _failed;
    EventHandler _updated;

private:
    const BudgetedLootTable* _lootTable;
    int _budget;
    Loot _reward;
    float _appliedBonus = 0.0f;
};

} // namespace Vellgate::Economy
