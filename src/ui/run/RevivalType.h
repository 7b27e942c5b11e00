#pragma once
// How a death was answered: revived after an ad, with keys or for free, or
// not revived (the offer timed out, or was ended early).

namespace Vellgate::UI::Run {

enum class RevivalType { AdRevive = 0, ChipRevive = 1, FreeRevive = 2, TimeoutDeath = 3, FastDeath = 4 };

} // namespace Vellgate::UI::Run
