/*
 * Reads the level, clock and speed provider anew at each call and caches nothing, so a changed
 * runner shows at the next read. The level is held by reference and has to outlive this object;
 * the other two may be null.
 */
#include "run/level/CoinMultiplierContext.h"

#include "core/values/IEventVariable.h"
#include "engine/scene/Transform.h"
#include "run/character/ICharacter.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/IGameTime.h"
#include "run/level/ILevel.h"

namespace Vellgate::Run::Level {

float CoinMultiplierContext::runnerWorldZ() const {
    Character::ICharacter* runner = _level.character();
    Engine::Transform* transform = runner ? runner->transform() : nullptr;
    // A runner without a transform reads as 0, just like no runner.
    return transform ? transform->position().z : 0.0f;
}

float CoinMultiplierContext::normalizedSpeed() const { return _gameSpeed ? _gameSpeed->normalizedSpeed() : 1.0f; }

float CoinMultiplierContext::gameTime() const { return _gameTime ? _gameTime->time().value() : 0.0f; }

float CoinMultiplierContext::gameTimeScale() const { return _gameTime ? _gameTime->GetTimeScale() : 1.0f; }

} // namespace Vellgate::Run::Level
