#pragma once
// Run distance (what the player sees, milestones, resume records) against
// world units on the track: run distance is world units divided by the run
// tuning's meters-to-units factor. The run core hands the level its factor.

namespace Vellgate::Level::Generation {

struct RunDistanceScale {
    float metersToUnitsFactor = 3.0f;

    float ConvertWorldUnitsToRunDistance(float units) const { return units / metersToUnitsFactor; }
    float ConvertRunDistanceToWorldUnits(float distance) const { return metersToUnitsFactor * distance; }
};

} // namespace Vellgate::Level::Generation
