#pragma once
// The box riding on the reward slider's fill with the team's power: its
// label shows the power as a whole number; its horizontal pivot slides from
// _leftPadding / w to (w − _rightPadding) / w along the fill (w: the
// background's width), so the pointer stays over the fill's end. It moves
// only when the width, the position or the fill changed since the last
// frame.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Menu::Missions {

class MissionPowerBox : public Engine::Behaviour {
public:
    MissionPowerBox() = default;
    MissionPowerBox(const MissionPowerBox& other)
        : Engine::Behaviour(other), _powerLable(other._powerLable), _leftPadding(other._leftPadding),
          _rightPadding(other._rightPadding), _pointerTransform(other._pointerTransform),
          _backgroundLayout(other._backgroundLayout), _background(other._background) {}

    // Designer data.
    Engine::Label* _powerLable = nullptr;
    float _leftPadding = 0.0f;
    float _rightPadding = 0.0f;
    Engine::RectTransform* _pointerTransform = nullptr;
    Core::BaseLayout* _backgroundLayout = nullptr;
    // The background whose width places the pivot (the box itself without one).
    Engine::RectTransform* _background = nullptr;

    void SetPowerLevel(int level);
    void UpdatePosition(Engine::Vector2 position, float sliderValue);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionPowerBox>& t);

private:
    Engine::RectTransform* _rectTransform = nullptr;
    float _previousWidth = -1.0f;
    float _previousSliderValue = -1.0f;
    Engine::Vector2 _previousPosition{0.0f, 0.0f};
};

} // namespace Vellgate::UI::Menu::Missions
