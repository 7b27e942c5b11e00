/*
 * Ties each art kind's number to its text form and reflects the enum from that same table. The
 * names are looked up by position, so the enum values, the table and the count of 18 have to
 * change together.
 */
#pragma once
// The kinds of release art placed at fixed spots in chunks and menus.
// Stored by name.

#include <cstdint>

namespace Vellgate::Level::Art {

// Values run from 0 to 17 without gaps, because they serve as indexes into the name table.
enum class ArtObjectType : std::int32_t {
    MainToRooftopsPlatformBuilding = 0,
    MainToRooftopsFrontSideBuilding = 1,
    RooftopsToMainGroundArt = 2,
    UndergroundEntrance = 3,
    UndergroundExit = 4,
    UndergroundExitAfterCollision = 5,
    RoadCapperStart = 6,
    RoadCapperEnd = 7,
    IntroSideArt = 8,
    IntroSkylineArt = 9,
    CrewPageBackgroundArt = 10,
    UndergroundEntrancePavement = 11,
    SkylineCloudArtA = 12,
    SkylineCloudArtB = 13,
    SkylineCloudArtC = 14,
    SkylineCloudArtD = 15,
    SkylineSunArt = 16,
    IntroVfx = 17,
};

inline const char* ArtObjectTypeName(ArtObjectType type) {
    // In enum order: entry 4 must be the name of the kind with value 4, UndergroundExit. The array
    // takes its length from the list, while the bound below is written out separately.
    static constexpr const char* Names[] = {"MainToRooftopsPlatformBuilding",
                                            "MainToRooftopsFrontSideBuilding",
                                            "RooftopsToMainGroundArt",
                                            "UndergroundEntrance",
                                            "UndergroundExit",
                                            "UndergroundExitAfterCollision",
                                            "RoadCapperStart",
                                            "RoadCapperEnd",
                                            "IntroSideArt",
                                            "IntroSkylineArt",
                                            "CrewPageBackgroundArt",
                                            "UndergroundEntrancePavement",
                                            "SkylineCloudArtA",
                                            "SkylineCloudArtB",
                                            "SkylineCloudArtC",
                                            "SkylineCloudArtD",
                                            "SkylineSunArt",
                                            "IntroVfx"};
    // A number outside the table, such as -1 or 18, gives "Unknown" instead of reading past the
    // array.
    const auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < 18 ? Names[index] : "Unknown";
}

template <class Builder>
void ReflectArtObjectType(Builder& t) {
    t.Name("ArtObjectType");
    // Goes through ArtObjectTypeName, so reflected names and printed names cannot differ.
    for (std::int32_t i = 0; i < 18; ++i)
        t.Value(ArtObjectTypeName(static_cast<ArtObjectType>(i)), static_cast<ArtObjectType>(i));
}

} // namespace Vellgate::Level::Art
