#pragma once
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD
// The on-screen performance monitor of a development build: while shown it
// draws the frame rate (averaged over the last second of real time) in the
// top left corner with the debug GUI; its advanced (detailed) panel adds
// the frame time's minimum, average and maximum when its state is Full.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <functional>

namespace Engine {
class Gui;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Debug {

class PerformanceMonitor final : public Engine::Behaviour {
public:
    enum class AdvancedState { Off, Partial, Full };

    // The GUI it draws with (the composition root's).
    static void InitializeType(std::function<Engine::Gui*()> gui);

    bool shown() const { return _shown; }
    void setShown(bool value) { _shown = value; }
    AdvancedState advancedState() const { return _advanced; }
    void setAdvancedState(AdvancedState value) { _advanced = value; }
    // Frames per second over the samples kept.
    float framesPerSecond() const;

    static void Reflect(Engine::TypeBuilder<PerformanceMonitor>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Draw(Engine::Gui& gui);

    bool _shown = false;
    AdvancedState _advanced = AdvancedState::Off;
    std::array<float, 60> _frameTimes{};
    int _count = 0;
    int _next = 0;
    Engine::Subscription _pass;
};

} // namespace Vellgate::Debug

#endif
