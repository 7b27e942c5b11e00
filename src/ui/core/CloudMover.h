#pragma once
// Background clouds drifting left, each at its own speed (drawn once, on
// the first enabling, from _cloudSpeed as a minimum and maximum range); a
// cloud past the end marker goes back to the start marker's local x in
// the same frame. Speeds are in units per second of scaled time.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class CloudMover : public Engine::Behaviour {
public:
    std::vector<Engine::RectTransform*> _clouds;
    Engine::RectTransform* _endXPosition = nullptr;
    Engine::RectTransform* _startXPosition = nullptr;
    Engine::Vector2 _cloudSpeed{10.0f, 20.0f};

    const std::vector<float>& cloudSpeeds() const { return _cloudSpeeds; }
    // One frame's drift by deltaTime.
    void Drift(float deltaTime);

    static void Reflect(Engine::TypeBuilder<CloudMover>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<float> _cloudSpeeds;
};

} // namespace Vellgate::UI::Core
