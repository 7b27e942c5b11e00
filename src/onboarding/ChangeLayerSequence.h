#pragma once
// A single-frame step that moves scene objects (each object only, not its
// children) onto a render layer, recording each one's layer before. Objects
// unset or destroyed are skipped. Restore puts those that still exist back
// on their recorded layers; an object without a record (the change never
// ran for it) is left alone.

#include "engine/scene/Handle.h"
#include "onboarding/SingleFrameSequence.h"

#include <utility>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vellgate::Onboarding {

class ChangeLayerSequence final : public SingleFrameSequence {
public:
    ChangeLayerSequence(int targetLayer, const std::vector<Engine::SceneObject*>& objects);
    void RunAction() override;
    void Restore();
    int targetLayer() const { return _targetLayer; }

private:
    int _targetLayer;
    std::vector<Engine::Handle<Engine::SceneObject>> _objects;
    std::vector<std::pair<Engine::Handle<Engine::SceneObject>, int>> _originalLayers;
};

} // namespace Vellgate::Onboarding
