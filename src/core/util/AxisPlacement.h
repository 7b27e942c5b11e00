#pragma once
// Lines up the direct children of its object along one local axis, for the
// development editor: Align puts the i-th child (child order, from 0) at
// spacing * i on the chosen axis and keeps its other two coordinates; Reset
// puts every child at the origin. The pivot is stored for designers but
// does not change where the first child goes. No game code calls these.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Core::Util {

class AxisPlacement : public Engine::Behaviour {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    enum class Pivot { Front = 0, Center = 1, Back = 2 };

    AxisPlacement() = default;
    AxisPlacement(Axis selectedAxis, Pivot selectedPivot, float spacing)
        : _selectedAxis(selectedAxis), _selectedPivot(selectedPivot), _spacing(spacing) {}

    void Align();
    void Reset();

private:
    Axis _selectedAxis = Axis::X;
    Pivot _selectedPivot = Pivot::Center;
    float _spacing = 1.0f;
};

} // namespace Vellgate::Core::Util
