#pragma once
// The area a game mode plays in, for the features that group modes.

namespace Vellgate::Run {

enum class GameModeAreas { NormalRun = 0, Downtown = 1, Underground = 2, Rooftops = 3, MegaCorp = 4, Docks = 5 };

} // namespace Vellgate::Run
