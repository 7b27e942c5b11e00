#pragma once
// A value from 0 to 1 shown by a handle: the handle's rectangle
// (_handleRect) has both its x anchors at the value, so it sits that far
// along its parent's width (0: the left edge, 1: the right). setValue
// clamps to [0, 1] and ignores a value that is not finite; onValueChanged
// is raised on a change only (setValueWithoutNotify never raises it).
// Nothing here throws; a listener's exception reaches the caller.

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class CloneMap;
class RectTransform;
template <class T>
class TypeBuilder;

class Slider : public Behaviour {
public:
    Slider() = default;
    Slider(const Slider& other) : Behaviour(other), _handleRect(other._handleRect), _value(other._value) {}

    RectTransform* _handleRect = nullptr;

    float value() const { return _value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    EventView<float> onValueChanged() { return _onValueChanged.view(); }

    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;
    // Content form ("Slider"): _handleRect and _value.
    static void Reflect(TypeBuilder<Slider>& t);

protected:
    void Awake() override;

private:
    // Whether the value changed.
    bool Store(float value);
    void PlaceHandle();

    float _value = 0.0f;
    Event<float> _onValueChanged;
};

} // namespace Engine
