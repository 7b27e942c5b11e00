#include "analytics/SingleRunAnalytics.h"

namespace Vellgate::Analytics {

void SingleRunAnalytics::WorldTransitionPassed(Level::LevelWorld world) {
    _worldTransitionsPassed.push_back(world);
    if (world == Level::LevelWorld::Rooftops) ++_data.rooftopsEntrancesPassed;
    if (world == Level::LevelWorld::Underground) ++_data.undergroundEntrancesPassed;
}

} // namespace Vellgate::Analytics
