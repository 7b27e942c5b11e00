#pragma once
// The base of the main page's progression buttons: _visual (the button's
// picture, so this component stays enabled while it is hidden) shows while
// ShouldShow holds, looked at whenever the button is enabled and every
// frame; a tap on _button runs OnClicked.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::ProgressionViews {

class ProgressionButtonBase : public Engine::Behaviour {
public:
    Engine::Button* _button = nullptr;
    Engine::SceneObject* _visual = nullptr;

    void Refresh();
    virtual void OnClicked() = 0;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ProgressionButtonBase>& t);

protected:
    ProgressionButtonBase() = default;
    // A copy (an instantiated template) takes the designer data only.
    ProgressionButtonBase(const ProgressionButtonBase& other)
        : Engine::Behaviour(other), _button(other._button), _visual(other._visual) {}

    virtual bool ShouldShow() const { return true; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::ProgressionViews
