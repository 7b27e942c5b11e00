/*
 * Keeps the templates and distances in public fields, which Reflect registers by name, and answers
 * the ILevelData getters straight from them, with no checks or conversion in between.
 */
#pragma once
// Designer data of a game mode's level (see ILevelData).

#include "run/level/ILevelData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Level {

class LevelData : public ILevelData {
public:
    // The pointers start null and nothing in this class deletes them. A getter hands a null back
    // as it is, so a reader has to allow for a template that was not filled in.
    Character::Character* _characterTemplate = nullptr;
    Guard::CharacterFollowerGuard* _guardTemplate = nullptr;
    Vellgate::Level::Paths::LinePath* _droneLinePathTemplate = nullptr;
    float _maxPathChangeDistance = 10.0f;
    Camera::CameraShakeParameters* _demolishObstaclesShakeCameraParameters = nullptr;
    float _worldResetDistance = 1000.0f;

    Character::Character* characterTemplate() const override { return _characterTemplate; }
    Guard::CharacterFollowerGuard* guardTemplate() const override { return _guardTemplate; }
    Vellgate::Level::Paths::LinePath* droneLinePathTemplate() const override { return _droneLinePathTemplate; }
    float maxPathChangeDistance() const override { return _maxPathChangeDistance; }
    float worldResetDistance() const override { return _worldResetDistance; }
    const Camera::CameraShakeParameters* demolishObstaclesShakeCameraParameters() const override {
        return _demolishObstaclesShakeCameraParameters;
    }

    static void Reflect(Engine::TypeBuilder<LevelData>& t);
};

} // namespace Vellgate::Run::Level
