#pragma once
// The slide-in announcing completed daily goals (its name in the slide-in registry).

namespace Vellgate::UI::Menu {

class DailyGoalCompletedSlideIn {
public:
    static constexpr const char* Name = "DailyGoalCompletedSlideIn";
};

} // namespace Vellgate::UI::Menu
