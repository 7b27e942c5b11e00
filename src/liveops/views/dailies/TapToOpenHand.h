#pragma once
// The hand that hints at the next crate of the drone delivery tab: the
// play button's tapping hand (TapToPlayHand), whose first hint starts at
// once and whose later ones wait idleDelay (with waitForIdle). Disabled
// stops it with the plain hand sprite.

#include "ui/menu/TapToPlayHand.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Views::Dailies {

class TapToOpenHand : public UI::Menu::TapToPlayHand {
public:
    TapToOpenHand() = default;
    TapToOpenHand(const TapToOpenHand& other) = default;

    void Disabled();

    static void Reflect(Engine::TypeBuilder<TapToOpenHand>& t);

protected:
    bool WaitsForIdle() const override { return startedUp(); }
};

} // namespace Vellgate::LiveOps::Views::Dailies
