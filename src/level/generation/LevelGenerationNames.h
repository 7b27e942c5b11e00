/*
 * Builds readable text for zone, section, difficulty and transition values. The flag types list
 * each set bit, while the plain enumerations index a name table by their value.
 */
#pragma once
// The names of the generation enumerations as messages show them (flags
// joined with ", ", as they are stored).

#include "level/generation/LevelChunkDifficulty.h"
#include "level/generation/LevelChunkTransitionType.h"
#include "level/generation/LevelZone.h"
#include "level/generation/LevelZoneSection.h"

#include <cstdint>
#include <string>

namespace Vellgate::Level::Generation {

// Bit i is written as zone i + 1, lowest first, so bits 5 gives "Zone1, Zone3". Bits above the
// eighth add no text.
inline std::string LevelZoneText(LevelZone zone) {
    const auto bits = static_cast<std::uint32_t>(zone);
    if (bits == 0) return "None";
    std::string text;
    for (int i = 0; i < 8; ++i)
        if (bits & (1u << i)) text += (text.empty() ? "Zone" : ", Zone") + std::to_string(i + 1);
    return text;
}

// The table order must follow the bit order: bits 6 gives "Middle, End".
inline std::string LevelZoneSectionText(LevelZoneSection section) {
    const auto bits = static_cast<std::uint32_t>(section);
    if (bits == 0) return "None";
    static constexpr const char* Names[] = {"Start", "Middle", "End"};
    std::string text;
    for (int i = 0; i < 3; ++i)
        if (bits & (1u << i)) text += (text.empty() ? "" : ", ") + std::string(Names[i]);
    return text;
}

inline std::string LevelChunkDifficultyText(LevelChunkDifficulty difficulty) {
    static constexpr const char* Names[] = {"Easy", "Normal", "Hard", "Expert", "Master"};
    const auto i = static_cast<int>(difficulty);
    // A value outside the table is shown as its number, so 7 gives "7". A new difficulty needs
    // both a name in the table and a higher bound here.
    return i >= 0 && i < 5 ? Names[i] : std::to_string(i);
}

inline std::string LevelChunkTransitionTypeText(LevelChunkTransitionType type) {
    static constexpr const char* Names[] = {"None", "MainToUnder", "MainToRoof", "UnderToMain", "RoofToMain"};
    const auto i = static_cast<int>(type);
    return i >= 0 && i < 5 ? Names[i] : std::to_string(i);
}

} // namespace Vellgate::Level::Generation
