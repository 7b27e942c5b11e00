/*
 * Both lookups scan the reflected lists in order, and two caches are filled from those lists on
 * demand. The loot table gets its entries through GetLootParameter, so it points at the same
 * reward kinds that direct callers receive. Neither cache is refreshed here: a change to the lists
 * doesn't reach a reward kind or table that was already built.
 */
#include "crew/robots/RobotParameterStore.h"

#include "core/logging/Log.h"
#include "core/util/AssetFolder.h"
#include "crew/RobotEvolutions.h"
#include "crew/RobotParameters.h"
#include "economy/FixedAmountLootTable.h"
#include "economy/RobotLootParameters.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/ColorAffinity.h"

namespace Vellgate::Crew::Robots {

namespace {

const Core::Logging::Log& StoreLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("RobotParameterStore");
    return *log;
}

} // namespace

RobotParameterStore::RobotParameterStore() = default;
RobotParameterStore::~RobotParameterStore() = default;

RobotParameters* RobotParameterStore::GetParametersFor(std::string_view id) const {
    // Slots can be null, so each is tested before its id is read. If two robots share an id, the
    // first in list order wins.
    for (RobotParameters* robot : _robots)
        if (robot && robot->id() == id) return robot;
    return nullptr;
}

const RobotCelebrationData* RobotParameterStore::FindCelebration(const Hideout::ColorAffinity* colorAffinity) const {
    for (const RobotCelebrationData& data : _celebrationData)
        if (data.colorAffinity == colorAffinity) return &data;
    return nullptr;
}

Onboarding::AbstractCelebrationFlowBase*
RobotParameterStore::GetFlow(const Hideout::ColorAffinity* colorAffinity) const {
    const RobotCelebrationData* data = FindCelebration(colorAffinity);
    return data ? data->flow : nullptr;
}

Economy::RobotLootParameters& RobotParameterStore::GetLootParameter(RobotParameters& robotParameters) {
    // The key is the id, not the robot's address, so the id has to be final before the first call.
    const auto found = _robotLootParams.find(robotParameters.id());
    if (found != _robotLootParams.end()) return *found->second;
    const Hideout::ColorAffinity* colour = robotParameters.colorAffinity();
    // Reached only on a cache miss, so the error is logged once per robot id and not on each
    // request. The record is looked up rather than its flow, because a record with a null flow
    // doesn't count as missing.
    if (!FindCelebration(colour))
        StoreLog().Error("No flow found for color affinity: " + (colour ? colour->displayName : std::string("null")));
    Onboarding::AbstractCelebrationFlowBase* flow = GetFlow(colour);
    auto kind = Economy::RobotLootParameters::Create(flow, &robotParameters);
    // Taken before the pointer is moved into the map; the object itself stays where it is, so the
    // reference holds.
    Economy::RobotLootParameters& result = *kind;
    _robotLootParams.emplace(robotParameters.id(), std::move(kind));
    return result;
}

const Economy::FixedAmountLootTable& RobotParameterStore::dynamicRobotLootTable() {
    if (!_dynamicRobotLootTable) {
        std::vector<Economy::FixedAmountLootTableEntry> entries;
        for (RobotParameters* robot : _robots) {
            if (!robot || !robot->enabled()) continue;
            const RobotEvolutions* table = robot->levelsInfo();
            const int maxLevel = table && table->count() > 0 ? table->GetMaxLevel(1) : 0;
            // Both operands are int, so the division truncates before the cast: a maximum level of
            // 35 gives 3, then 3.0. Without a filled evolution table the level is 0, and the robot
            // still gets an entry, with weight 0.
            entries.emplace_back(&GetLootParameter(*robot), static_cast<float>(maxLevel / LevelsForEvolution), 1);
        }
        _dynamicRobotLootTable = Economy::FixedAmountLootTable::Create(std::move(entries));
    }
    return *_dynamicRobotLootTable;
}

void RobotParameterStore::NameAssets(Engine::AssetDatabase& database) {
    for (const std::string& stem : Core::Util::AssetStemsIn(database, RobotsFolder))
        database.Load<RobotParameters>(std::string(RobotsFolder) + "/" + stem)->setName(stem);
}

void RobotParameterStore::Reflect(Engine::TypeBuilder<RobotParameterStore>& t) {
    t.Name("RobotParameterStore")
        .Field("_robots", &RobotParameterStore::_robots)
        .Field("_celebrationData", &RobotParameterStore::_celebrationData);
}

} // namespace Vellgate::Crew::Robots
