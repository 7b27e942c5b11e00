#pragma once
// Level data for developers: forwards everything to its source except the
// floating-origin distance, which is worldResetDistanceOverrideValue while
// worldResetDistanceOverride is set. The normal run mode takes it through
// SetDebugLevelData; only the development start-up does that.

#include "run/level/ILevelData.h"

#include <memory>

namespace Vellgate::Run::Level {

class LevelDataDebugging : public ILevelData {
public:
    explicit LevelDataDebugging(std::shared_ptr<const ILevelData> sourceData) : _sourceData(std::move(sourceData)) {}

    Character::Character* characterTemplate() const override { return _sourceData->characterTemplate(); }
    Guard::CharacterFollowerGuard* guardTemplate() const override { return _sourceData->guardTemplate(); }
    Vellgate::Level::Paths::LinePath* droneLinePathTemplate() const override {
        return _sourceData->droneLinePathTemplate();
    }
    float maxPathChangeDistance() const override { return _sourceData->maxPathChangeDistance(); }
    float worldResetDistance() const override {
        return worldResetDistanceOverride ? static_cast<float>(worldResetDistanceOverrideValue)
                                          : _sourceData->worldResetDistance();
    }
    const Camera::CameraShakeParameters* demolishObstaclesShakeCameraParameters() const override {
        return _sourceData->demolishObstaclesShakeCameraParameters();
    }

    static inline bool worldResetDistanceOverride = false;
    static inline int worldResetDistanceOverrideValue = 200;

private:
    std::shared_ptr<const ILevelData> _sourceData;
};

} // namespace Vellgate::Run::Level
