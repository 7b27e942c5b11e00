#pragma once
// The timing game of one throw trigger, handed to the in-run screen's
// slider: seconds of one sweep of the arrow from end to end
// ("sliderDuration", 1), the sweeps back and forth before the slider ends
// by itself ("amountOfLoops", 5) and each sweep's easing ("ease", linear).

#include "engine/tween/Ease.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class ThrowHackBallData {
public:
    float sliderDuration = 1.0f;
    int amountOfLoops = 5;
    Engine::Ease ease = Engine::Ease::Linear;

    static void Reflect(Engine::TypeBuilder<ThrowHackBallData>& t);
};

} // namespace Vellgate::Interactables
