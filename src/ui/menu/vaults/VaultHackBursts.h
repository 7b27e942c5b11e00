#pragma once
// How one response of the vault room's laser prop spreads the packets
// hacked since the screen last showed its count: `count` = whole bursts of
// `power` packets between the shown count and the packets left (floored).
// Less than one burst left in all (left < power): no texts; the screen
// re-synchronises and flashes once the response has run (Final). More than
// MaxBursts: no texts; the count jumps at once (Jump). Below one burst
// since the last show: nothing. Otherwise `count` texts, due at
// start + i × duration / count (Texts). The count shown is the packets left
// rounded to the nearest integer, halves to the even neighbour.

#include <vector>

namespace Vellgate::UI::Menu::Vaults {

// A power of 0 or less hacks nothing: nothing.
struct VaultHackBursts {
    static constexpr int MaxBursts = 10;

    enum class Kind { None, Final, Jump, Texts };

    // Fills dueTimes (cleared first; Texts only) without allocating once it
    // holds MaxBursts.
    static Kind Plan(int shown, double left, int power, float duration, float start, std::vector<float>& dueTimes);
    static int DisplayedPackets(double left);
};

} // namespace Vellgate::UI::Menu::Vaults
