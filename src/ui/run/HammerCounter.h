#pragma once
// The normal-run HUD's hammer counter (a side counter): hidden most of the
// time, it slides in when hammers are picked up, counts up and slides out
// again. RunStarted shows the run's hammers without animation; Refresh(new
// total) plays the count-up. The run's hammer amount reaches it from
// whoever shows the HUD (the run lies above the UI). Built, it is moved
// out at once.

#include "ui/run/SideCounter.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Run {

class HammerCounter : public SideCounter {
public:
    HammerCounter() = default;
    HammerCounter(const HammerCounter& other) = default;

    SideWidgetMoverSettings* _movement = nullptr;

    void RunStarted(int currentCount);

    static void Reflect(Engine::TypeBuilder<HammerCounter>& t);

protected:
    void OnBuilt() override;
    Engine::RectTransform* movedRect() override;
    const SideWidgetMoverSettings* moverSettings() const override { return _movement; }
};

} // namespace Vellgate::UI::Run
