#pragma once
// A single-frame step that activates or deactivates a scene object (one
// destroyed meanwhile is skipped).

#include "engine/scene/Handle.h"
#include "onboarding/SingleFrameSequence.h"

namespace Engine {
class SceneObject;
}

namespace Vellgate::Onboarding {

class SetObjectActiveSequence final : public SingleFrameSequence {
public:
    SetObjectActiveSequence(Engine::SceneObject* sceneObject, bool targetState);
    void RunAction() override;
    void SetToEnd() override {}

private:
    Engine::Handle<Engine::SceneObject> _sceneObject;
    bool _targetState;
};

} // namespace Vellgate::Onboarding
