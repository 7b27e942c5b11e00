#pragma once
// The analytics of one run so far; kept in the resume save so a resumed run
// reports the whole run. A new collection counts the completions of the
// main world's zones 4 to 7 and of the two side worlds from 0, in that
// order (the order the area report keeps); completedDailyMissions stays
// empty, nothing adds to it.

#include "analytics/AdSpaceEntry.h"
#include "analytics/TimedAggregates.h"
#include "engine/base/OrderedMap.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

#include <string>
#include <vector>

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
    Engine::OrderedMap<Level::LevelZone, int> mainZoneCompletionCount{{Level::LevelZone::Zone4, 0},
                                                                      {Level::LevelZone::Zone5, 0},
                                                                      {Level::LevelZone::Zone6, 0},
                                                                      {Level::LevelZone::Zone7, 0}};
    Engine::OrderedMap<Level::LevelWorld, int> worldCompletionCount{{Level::LevelWorld::Rooftops, 0},
                                                                    {Level::LevelWorld::Underground, 0}};
    std::vector<TimedAggregates> timedAggregatesDatasets;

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
