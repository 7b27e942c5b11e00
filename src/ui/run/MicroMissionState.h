#pragma once
// A micro mission as the run's views show it: its objective text, its
// progress towards its goal and the bonus applied to its reward (above 0
// when a bonus effect raised it).

#include <string>

namespace Vellgate::UI::Run {

struct MicroMissionState {
    std::string objective;
    float progress = 0.0f;
    float goal = 0.0f;
    float appliedBonus = 0.0f;
};

} // namespace Vellgate::UI::Run
