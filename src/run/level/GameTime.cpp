#include "run/level/GameTime.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Level {

void GameTime::AddTimeModifier(float timeScale, float duration, Core::Util::Easings::Functions curve) {
    (void)timeScale;
    (void)duration;
    (void)curve;
    ++_modifiersAdded;
}

void GameTime::Reflect(Engine::TypeBuilder<GameTime>& t) {
    t.Name("GameTime").Implements<IGameTime>().Constructor<float>({"baseTimeScale"});
}

} // namespace Vellgate::Run::Level
