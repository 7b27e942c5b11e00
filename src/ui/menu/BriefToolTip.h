#pragma once
// One floating brief: SetText sets its text and font size; StartFlyUp
// pops it in (scale 0 to 1 over _scaleInDuration), raises its anchored y by
// _flyUpDistance over _briefLifetime + _fadeOutDuration (eased by
// _flyUpEase), fades its group out over the last _fadeOutDuration and
// then deactivates its object. StopFlyUp stops it where it is; ResetBrief
// stops it and puts scale and alpha back to 1. All in scaled frame time.

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

#include <string>

namespace Engine {
class CanvasGroup;
class CloneMap;
class Label;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class BriefToolTip : public Engine::Behaviour {
public:
    BriefToolTip() = default;
    // A copy (an instantiated template) takes the designer data only.
    BriefToolTip(const BriefToolTip& other);

    Engine::Label* _label = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    float _briefLifetime = 1.5f;
    float _scaleInDuration = 0.2f;
    float _fadeOutDuration = 0.5f;
    float _flyUpDistance = 50.0f;
    Engine::Ease _flyUpEase = Engine::Ease::OutQuad;

    void SetText(const std::string& text, int size);
    void StartFlyUp();
    void StopFlyUp();
    void ResetBrief();
    bool flying() const { return _flyUp.IsRunning(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BriefToolTip>& t);

private:
    Engine::Routine FlyUp();
    Engine::RoutineHandle _flyUp;
};

} // namespace Vellgate::UI::Menu
