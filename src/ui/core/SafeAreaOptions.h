#pragma once

namespace Vellgate::UI::Core {

// How a SafeAreaUtility's element follows the safe area.
enum class SafeAreaOptions {
    MoveTowardsTop = 0,
    MoveTowardsBottom = 1,
    ExpandUp = 2,
    ExpandDown = 3,
    ExpandUpAndDown = 4,
    MoveAwayFromBottom = 5,
    MoveAwayFromTop = 6,
    ExpandWidthWithTop = 7,
};

} // namespace Vellgate::UI::Core
