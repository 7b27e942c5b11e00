#pragma once
// The idle a character guide's model plays.

namespace Vellgate::UI::Presentation {

enum class CharacterAnimation { Steady = 0, Defeated = 1, Still = 2 };

} // namespace Vellgate::UI::Presentation
