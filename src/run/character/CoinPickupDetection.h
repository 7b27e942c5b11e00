#pragma once
// The runner's coin catcher: its sphere trigger collects every coin (a
// pickup whose currency is a coin kind) that enters it, unless the coin
// lies more than BehindLeeWay behind the detector (already passed: its z
// + 1 below the detector's z); the coin flies to this detector's
// transform. While the coin magnet is active the sphere has _magnetRadius,
// otherwise the radius the template gave it. Pickups without a currency
// and other currencies are ignored.

#include "run/character/PickupDetectionBase.h"

namespace Engine {
class SphereCollider;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Character {

class CoinPickupDetection : public PickupDetectionBase {
public:
    static constexpr float BehindLeeWay = 1.0f;

    CoinPickupDetection() = default;
    CoinPickupDetection(const CoinPickupDetection& other)
        : PickupDetectionBase(other), _collider(other._collider), _magnetRadius(other._magnetRadius),
          _normalRadius(other._normalRadius) {}

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::SphereCollider* _collider = nullptr;
    float _magnetRadius = 8.0f;
    float _normalRadius = 0.7f;

    static void Reflect(Engine::TypeBuilder<CoinPickupDetection>& t);

protected:
    void Start() override;
    void WatchedPowerups(std::vector<Interactables::Powerup*>& out) const override;
    void Refresh() override;

private:
    bool _normalRadiusRead = false;
};

} // namespace Vellgate::Run::Character
