#pragma once
// A point of a 3D background under which a host places a model (the crew
// page's locked and unlocked character anchors, the robot screen's robot
// anchor).

#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"

namespace Engine {
class Transform;
}

namespace Vellgate::UI::Presentation {

class ModelAnchor : public Engine::Behaviour {
public:
    Engine::Transform* _anchor = nullptr;

    Engine::Transform* anchor() const { return _anchor; }
    void OnCloned(const Engine::CloneMap& map) override {
        Engine::Behaviour::OnCloned(map);
        _anchor = map.Map(_anchor);
    }

    template <class B>
    static void Reflect(B& t) {
        t.Name("ModelAnchor").template Base<Engine::Behaviour>().Field("_anchor", &ModelAnchor::_anchor);
    }
};

} // namespace Vellgate::UI::Presentation
