#pragma once
// Designer data: the run's tuning values that belong to no one component
// (swipe thresholds, the runner's movement data, the chasing guard's
// timing, the revive rules and popup delays, the scale between run distance
// and world units, the shield's grace after a hit and the reach of obstacle
// demolition). The defaults are those a new asset starts with. The loading
// state calls InitData once.
//
// Run distance is world units divided by metersToUnitsFactor.

#include <cstdint>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::Run::Character {
class CharacterMovementData;
}

namespace Vellgate::Run::Level {

class GameData {
public:
    float _swipeDistanceThreshold = 0.3f;
    float _minSwipeDistance = 0.05f;
    Character::CharacterMovementData* _characterMovementData = nullptr;
    float _guardFollowDelay = 1.0f;
    float _guardJumpMultiplier = 0.7f;
    float _guardFollowOffsetIdle = -5.0f;
    float _guardCatchupTime = 1.0f;
    float _guardFallbackTime = 1.0f;
    Onboarding::OnboardingSaveKey* _reviveAvailableOnboardingKey = nullptr;
    int _requiredRunsToEnableRevive = 1;
    int _maxVideoAdRevivesPrRun = 4;
    float _reviveTime = 8.0f;
    float _reviveSurfaceCheckHeight = 3.0f;
    float _reviveSafePointRadius = 15.0f;
    float _revivePopupDelayShort = 2.0f;
    float _revivePopupDelayMedium = 3.0f;
    float _revivePopupDelayLong = 4.0f;
    float _metersToUnitsFactor = 3.0f;
    float _shieldHitGracePeriod = 0.5f;
    int _shieldHitGraceSaves = 3;
    float _demolishDistanceMinimum = 30.0f;
    float _demolishDistanceMaximum = 45.0f;
    std::uint32_t _demolishLayerMask = 0;

    float swipeDistanceThreshold() const { return _swipeDistanceThreshold; }
    float minSwipeDistance() const { return _minSwipeDistance; }
    Character::CharacterMovementData* characterMovementData() const { return _characterMovementData; }
    float guardFollowDelay() const { return _guardFollowDelay; }
    float guardJumpMultiplier() const { return _guardJumpMultiplier; }
    float guardFollowOffsetIdle() const { return _guardFollowOffsetIdle; }
    float guardCatchupTime() const { return _guardCatchupTime; }
    float guardFallbackTime() const { return _guardFallbackTime; }
    Onboarding::OnboardingSaveKey* reviveAvailableOnboardingKey() const { return _reviveAvailableOnboardingKey; }
    int requiredRunsToEnableRevive() const { return _requiredRunsToEnableRevive; }
    int maxVideoAdRevivesPrRun() const { return _maxVideoAdRevivesPrRun; }
    float reviveTime() const { return _reviveTime; }
    float reviveSurfaceCheckHeight() const { return _reviveSurfaceCheckHeight; }
    float reviveSafePointRadius() const { return _reviveSafePointRadius; }
    float revivePopupDelayShort() const { return _revivePopupDelayShort; }
    float revivePopupDelayMedium() const { return _revivePopupDelayMedium; }
    float revivePopupDelayLong() const { return _revivePopupDelayLong; }
    float metersToUnitsFactor() const { return _metersToUnitsFactor; }
    float shieldHitGracePeriod() const { return _shieldHitGracePeriod; }
    int shieldHitGraceSaves() const { return _shieldHitGraceSaves; }
    float demolishDistanceMinimum() const { return _demolishDistanceMinimum; }
    float demolishDistanceMaximum() const { return _demolishDistanceMaximum; }
    std::uint32_t demolishLayerMask() const { return _demolishLayerMask; }

    // Has the movement data recompute its derived values (none without it).
    void InitData();
    float ConvertWorldUnitsToRunDistance(float units) const { return units / _metersToUnitsFactor; }
    float ConvertRunDistanceToWorldUnits(float distance) const { return _metersToUnitsFactor * distance; }

    static void Reflect(Engine::TypeBuilder<GameData>& t);
};

} // namespace Vellgate::Run::Level
