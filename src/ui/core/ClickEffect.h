#pragma once
// The press-and-release bounce of a button: a press shrinks _rectToScale to
// _minScale over _durationIn; once released (and the shrink done, or at
// once when released early) it grows to _maxScale and back to the scale it
// started with, each over half of _durationOut. A button that is not
// interactable, or not active, stays still. Also driven directly by the run
// input, which calls the pointer handlers itself.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <functional>

namespace Engine {
class RectTransform;
class Selectable;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ClickEffect : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    Engine::RectTransform* _rectToScale = nullptr;
    Engine::Vector3 _minScale{0.9f};
    Engine::Vector3 _maxScale{1.05f};
    float _durationIn = 0.06f;
    float _durationOut = 0.12f;

    Engine::RectTransform* rectToScale() const { return _rectToScale; }
    void setRectToScale(Engine::RectTransform* value) { _rectToScale = value; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<ClickEffect>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Reacts() const;
    void ButtonUp();
    void OnFinishOut();
    void AnimateScale(Engine::Vector3 to, float seconds, std::function<void()> onDone);
    void CompleteRunning();

    Engine::Vector3 _startScale{1.0f};
    bool _isPointerDown = false;
    bool _isMovingUp = false;
    bool _started = false;
    Engine::Selectable* _selectable = nullptr;
};

} // namespace Vellgate::UI::Core
