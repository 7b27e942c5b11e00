#pragma once
// A ring of _dotCount dots whose size and opacity pulse in turn, so the
// largest, most opaque dot travels once around per _spinDuration seconds of
// real time, whatever the game's time scale. The dots are laid out the
// first time it is enabled; the pulse runs on the global routine runner
// while it is enabled. Its timer is not reset when it is enabled again.

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class LoadingSpinner : public Engine::Behaviour {
public:
    std::string _dotSprite;
    int _dotCount = 8;
    float _dotWidth = 0.05f;
    float _minScale = 0.0f;
    float _maxScale = 1.0f;
    float _minAlpha = 0.0f;
    float _maxAlpha = 1.0f;
    float _spinDuration = 1.0f;

    const std::vector<Engine::Image*>& dots() const { return _dots; }
    float spinTimer() const { return _spinTimer; }
    // One pass over the dots with the current timer (the routine's step).
    void UpdateDots();

    static void Reflect(Engine::TypeBuilder<LoadingSpinner>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LayOut();
    Engine::Routine Spin();

    Engine::RectTransform* _rectTransform = nullptr;
    std::vector<Engine::Image*> _dots;
    float _spinTimer = 0.0f;
    bool _inited = false;
    Engine::RoutineHandle _routine;
};

} // namespace Vellgate::UI::Core
