/*
 * Decides how a laser response plays out, from the count on screen and the packets really left.
 */
#include "ui/menu/vaults/VaultHackBursts.h"

#include <cmath>

namespace Vellgate::UI::Menu::Vaults {

VaultHackBursts::Kind VaultHackBursts::Plan(int shown, double left, int power, float duration, float start,
                                            std::vector<float>& dueTimes) {
    dueTimes.clear();
    if (power <= 0) return Kind::None;
    if (left < power) return Kind::Final;
    // With 100 shown, 70 left and a power of 10 there are 3 bursts; a start of 5 and a duration of
    // 3 make them due at 5, 6 and 7.
    const int count = static_cast<int>(std::floor((shown - left) / power));
    if (count > MaxBursts) return Kind::Jump;
    if (count < 1) return Kind::None;
    for (int i = 0; i < count; ++i)
        dueTimes.push_back(start + static_cast<float>(i) * duration / static_cast<float>(count));
    return Kind::Texts;
}

int VaultHackBursts::DisplayedPackets(double left) {
    // nearbyint under the default rounding mode: halves to the even neighbour.
    return static_cast<int>(std::nearbyint(left));
}

} // namespace Vellgate::UI::Menu::Vaults
