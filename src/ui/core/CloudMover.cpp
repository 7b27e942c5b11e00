/*
 * Moves each cloud by its own speed every frame and wraps it from the end marker to the start
 * marker. _cloudSpeeds runs parallel to _clouds by index.
 */
#include "ui/core/CloudMover.h"

#include "engine/base/Random.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

void CloudMover::OnEnable() {
    // Matching sizes keep the speeds over a re-enable; a changed number of clouds draws all of
    // them anew.
    if (_cloudSpeeds.size() == _clouds.size()) return;
    _cloudSpeeds.clear();
    for (std::size_t i = 0; i < _clouds.size(); ++i)
        _cloudSpeeds.push_back(Engine::Random::shared().Range(_cloudSpeed.x, _cloudSpeed.y));
}

void CloudMover::Update() { Drift(Engine::Time::deltaTime()); }

void CloudMover::Drift(float deltaTime) {
    for (std::size_t i = 0; i < _clouds.size() && i < _cloudSpeeds.size(); ++i) {
        Engine::RectTransform* cloud = _clouds[i];
        if (!cloud) continue;
        Engine::Vector3 local = cloud->localPosition();
        local.x -= _cloudSpeeds[i] * deltaTime;
        cloud->setLocalPosition(local);
        // The end is compared in world space, but the return uses the start marker's local x, so
        // that marker should share the clouds' parent space. Without both markers the clouds drift
        // on.
        if (_endXPosition && _startXPosition && cloud->position().x < _endXPosition->position().x) {
            local.x = _startXPosition->localPosition().x;
            cloud->setLocalPosition(local);
        }
    }
}

void CloudMover::Reflect(Engine::TypeBuilder<CloudMover>& t) {
    t.Name("CloudMover").Base<Engine::Behaviour>().Field("_cloudSpeed", &CloudMover::_cloudSpeed);
}

} // namespace Vellgate::UI::Core
