#pragma once
// Designer data of how forgiving obstacle contacts are: grace periods after
// a stumble, how close to an obstacle's end a side hit is let go, and the
// graze depths by vertical speed.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Character {

class LeewayData {
public:
    float _stumbleGracePeriod = 0.2f;
    float _laneChangeColliderEndLeeway = 1.0f;
    float _sameLaneColliderRaycastDistance = 6.0f;
    float _stumbleCollisionInputBlockerGracePeriod = 0.2f;
    float _minVerticalLeeway = -0.2f;
    float _maxVerticalLeeway = -0.8f;
    float _verticalSpeedForMaximumLeeway = 6.0f;
    float _downwardsStumbleFreeLeeway = -0.4f;
    float _upwardsStumbleFreeLeeway = -0.3f;

    float stumbleGracePeriod() const { return _stumbleGracePeriod; }
    float laneChangeColliderEndLeeway() const { return _laneChangeColliderEndLeeway; }
    float sameLaneColliderRaycastDistance() const { return _sameLaneColliderRaycastDistance; }
    float stumbleCollisionInputBlockerGracePeriod() const { return _stumbleCollisionInputBlockerGracePeriod; }
    float minVerticalLeeway() const { return _minVerticalLeeway; }
    float maxVerticalLeeway() const { return _maxVerticalLeeway; }
    float verticalSpeedForMaximumLeeway() const { return _verticalSpeedForMaximumLeeway; }
    float downwardsStumbleFreeLeeway() const { return _downwardsStumbleFreeLeeway; }
    float upwardsStumbleFreeLeeway() const { return _upwardsStumbleFreeLeeway; }

    static void Reflect(Engine::TypeBuilder<LeewayData>& t);
};

} // namespace Vellgate::Run::Character
