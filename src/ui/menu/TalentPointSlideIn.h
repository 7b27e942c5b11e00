#pragma once
// The slide-in that counts up the talent points gained. Least form: the
// count-up lasts _countUpDuration seconds of game time (in a routine on the
// global runner); isCountingUp is true from StartCountUp until it ends.

#include "engine/routines/Routine.h"
#include "ui/core/SlideInBase.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu {

class TalentPointSlideIn : public Core::SlideInBase {
public:
    float _countUpDuration = 1.0f;

    void StartCountUp();
    bool isCountingUp() const { return _isCountingUp; }

    static void Reflect(Engine::TypeBuilder<TalentPointSlideIn>& t);

private:
    Engine::Routine CountUp();

    bool _isCountingUp = false;
};

} // namespace Vellgate::UI::Menu
