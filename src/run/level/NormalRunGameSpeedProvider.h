#pragma once
// The game-speed schedule of the normal run. Least form: a constant speed
// (the schedule's first speed); the game-speed issue adds the intervals.

#include "run/level/IGameSpeedProviderAdmin.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Level {

class NormalRunGameSpeedProvider final : public IGameSpeedProviderAdmin {
public:
    static constexpr float StartSpeed = 1.0f;
    float gameSpeed() const override { return StartSpeed; }
    void DoUpdate(float deltaTime) override { (void)deltaTime; }
    Persistence::Save::GameSpeedCollection GetCurrentSpeedSettings() const override;

    static void Reflect(Engine::TypeBuilder<NormalRunGameSpeedProvider>& t);
};

} // namespace Vellgate::Run::Level
