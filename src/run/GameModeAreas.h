#pragma once
// The area a game mode plays in, for the features that group modes.

namespace Vellgate::Run {

enum class GameModeAreas { NormalRun = 0, Downtown = 1, Underground = 2, Rooftops = 3, MegaCorp = 4, Docks = 5 };

// The area's name, as analytics report it; empty for a value outside the list.
inline const char* GameModeAreaName(GameModeAreas area) {
    switch (area) {
    case GameModeAreas::NormalRun:
        return "NormalRun";
    case GameModeAreas::Downtown:
        return "Downtown";
    case GameModeAreas::Underground:
        return "Underground";
    case GameModeAreas::Rooftops:
        return "Rooftops";
    case GameModeAreas::MegaCorp:
        return "MegaCorp";
    case GameModeAreas::Docks:
        return "Docks";
    }
    return "";
}

} // namespace Vellgate::Run
