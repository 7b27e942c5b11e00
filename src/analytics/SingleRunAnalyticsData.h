#pragma once
// The analytics of one run so far; kept in the resume save so a resumed run
// reports the whole run. timedAggregatesDatasets is held as untyped JSON
// values until the analytics feature fixes the form of a timed aggregate.

#include <string>
#include <vector>

#include "analytics/AdSpaceEntry.h"
#include "engine/base/OrderedMap.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "persistence/serialization/Value.h"

namespace Vellgate::Analytics {

struct SingleRunAnalyticsData {
    std::vector<std::string> completedMicroMissions;
    std::vector<std::string> unfinishedMicroMissions;
    std::vector<std::string> completedDailyMissions;
    int undergroundEntrancesUsed = 0;
    int rooftopsEntrancesUsed = 0;
    int undergroundEntrancesPassed = 0;
    int rooftopsEntrancesPassed = 0;
    int adReviveCount = 0;
    int keyReviveCount = 0;
    int adReviveOptionsShown = 0;
    Engine::OrderedMap<Level::LevelZone, Engine::OrderedMap<std::string, int>> levelChunkCompletions;
    Engine::OrderedMap<std::string, std::vector<AdSpaceEntry>> adSpaces;
    Engine::OrderedMap<Level::LevelZone, int> mainZoneCompletionCount;
    Engine::OrderedMap<Level::LevelWorld, int> worldCompletionCount;
    std::vector<Persistence::Serialization::Value> timedAggregatesDatasets;

    template <class Builder>
    static void Reflect(Builder& t) {
        using S = SingleRunAnalyticsData;
        t.Name("SingleRunAnalyticsData")
            .Field("completedMicroMissions", &S::completedMicroMissions)
            .Field("unfinishedMicroMissions", &S::unfinishedMicroMissions)
            .Field("completedDailyMissions", &S::completedDailyMissions)
            .Field("undergroundEntrancesUsed", &S::undergroundEntrancesUsed)
            .Field("rooftopsEntrancesUsed", &S::rooftopsEntrancesUsed)
            .Field("undergroundEntrancesPassed", &S::undergroundEntrancesPassed)
            .Field("rooftopsEntrancesPassed", &S::rooftopsEntrancesPassed)
            .Field("adReviveCount", &S::adReviveCount)
            .Field("keyReviveCount", &S::keyReviveCount)
            .Field("adReviveOptionsShown", &S::adReviveOptionsShown)
            .Field("levelChunkCompletions", &S::levelChunkCompletions)
            .Field("adSpaces", &S::adSpaces)
            .Field("mainZoneCompletionCount", &S::mainZoneCompletionCount)
            .Field("worldCompletionCount", &S::worldCompletionCount)
            .Field("timedAggregatesDatasets", &S::timedAggregatesDatasets);
    }
};

} // namespace Vellgate::Analytics
