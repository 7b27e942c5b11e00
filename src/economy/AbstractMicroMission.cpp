/*
 * Gives a micro mission its reward at construction and then carries it from Started to Failed or
 * Succeeded. Derived kinds feed IncreaseProgress, which publishes the change and ends the mission
 * at the goal, while Fail ends it from outside. Both endings pass through End, the one place here
 * that changes the state. The bonus provider is shared by all missions and must be set before a
 * mission is created for its bonus to count.
 */
#include "economy/AbstractMicroMission.h"

#include "crew/IBonusEffectService.h"
#include "crew/QuestRewardBonusEffect.h"
#include "economy/BudgetedLootTable.h"
#include "engine/base/Errors.h"

#include <cmath>
#include <memory>

namespace Vellgate::Economy {

namespace {

Engine::Provider<Crew::IBonusEffectService>& Bonus() {
    static Engine::Provider<Crew::IBonusEffectService> bonus;
    return bonus;
}

// 0 while no service is there (tools, tests without crew). Asked at each
// creation rather than kept, so the class holds no service past the engine
// that made it.
float AccumulatedRewardBonus() {
    const auto service = Bonus() ? Bonus()() : nullptr;
    return service ? service->GetAccumulativeEffect<Crew::QuestRewardBonusEffect, float>() : 0.0f;
}

} // namespace

void AbstractMicroMission::InitializeType(Engine::Provider<Crew::IBonusEffectService> bonusEffectServiceProvider) {
    Bonus() = std::move(bonusEffectServiceProvider);
}

void AbstractMicroMission::ResetTypeForTests() { Bonus() = nullptr; }

// The budget of 5 with a bonus of 0.5 gives 7.5 and rolls with 8, while 3 gives 4.5 and rolls with
// 4. _budget keeps the figure before the bonus.
AbstractMicroMission::AbstractMicroMission(int budget, const BudgetedLootTable* lootTable)
    : _lootTable(lootTable), _budget(budget) {
    const float bonus = AccumulatedRewardBonus();
    _appliedBonus = bonus;
    // The default rounding mode takes halves to the even integer.
    const int effectiveBudget = static_cast<int>(std::nearbyint((bonus + 1.0f) * static_cast<float>(budget)));
    if (!lootTable) throw Engine::InvalidDataError("A micro mission has no reward table.");
    const std::vector<Loot> rolled = lootTable->Roll(effectiveBudget, 1);
    if (rolled.size() != 1)
        throw Engine::InvalidDataError("A micro mission's reward roll gave " + std::to_string(rolled.size()) +
                                       " loot instead of one.");
    _reward = rolled.front();
}

void AbstractMicroMission::Fail() {
    // A mission that has already ended ignores this, so its failed event is not raised after a
    // success.
    if (_state == MissionState::Started) Failed();
}

void AbstractMicroMission::End(MissionState newState, EventHandler* eventHandler) {
    // The state is set before publishing, so listeners already see the final one.
    _state = newState;
    if (eventHandler) eventHandler->Publish(*this);
}

void AbstractMicroMission::Failed() { End(MissionState::Failed, &_failed); }

void AbstractMicroMission::Succeeded() { End(MissionState::Succeeded, &_succeeded); }

void AbstractMicroMission::Changed() { _updated.Publish(*this); }

void AbstractMicroMission::IncreaseProgress(int amount) {
    if (_state != MissionState::Started) return;
    // Progress is not capped: with a goal of 10, adding 5 to 8 leaves 13. Listeners get the update
    // before the success.
    _progress += static_cast<float>(amount);
    Changed();
    if (_progress >= _goal) Succeeded();
}

} // namespace Vellgate::Economy
