#pragma once
// The mission views' shared animation: a label that takes a new colour with
// a punch of half its size, both starting after a delay (the duration and
// price labels after a change).

#include "engine/base/Color.h"

#include <memory>

namespace Engine {
class Label;
class Tween;
} // namespace Engine

namespace Vellgate::UI::Menu::Missions {

class MissionTweens {
public:
    MissionTweens() = delete;

    // Null without a tween manager (the colour is then set at once).
    static std::shared_ptr<Engine::Tween> DelayedColorPunch(Engine::Label* label, Engine::Color color, float delay,
                                                            float duration);
};

} // namespace Vellgate::UI::Menu::Missions
