#pragma once
// Where an interrupted run stood in the game-speed schedule.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct GameSpeedCollection {
    int nextSpeedIntervalIndex = 0;
    float currentSpeedChangeTime = 0;
    float totalIntervalProgress = 0;
    float gameSpeed = 0;

    static void Reflect(Engine::TypeBuilder<GameSpeedCollection>& t);
};

} // namespace Vellgate::Persistence::Save
