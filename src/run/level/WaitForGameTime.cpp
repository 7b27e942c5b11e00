/*
 * Fixes an end time on the game clock at construction and compares the clock with it on each poll.
 * The constructor without a clock depends on InitializeType having run before; the other one and
 * ThenInvoke work with the clock they are given.
 */
#include "run/level/WaitForGameTime.h"

#include "core/values/IEventVariable.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/level/IGameTime.h"

namespace Vellgate::Run::Level {

namespace {

// A function-local static is built on first use, so it does not depend on the initialization order
// of other files.
Engine::Provider<IGameTime>& GameTimeProvider() {
    static Engine::Provider<IGameTime> provider;
    return provider;
}

} // namespace

WaitForGameTime::WaitForGameTime(float secondsInGameTime) : WaitForGameTime(secondsInGameTime, gameTime()) {}

WaitForGameTime::WaitForGameTime(float secondsInGameTime, std::shared_ptr<IGameTime> gameTime)
    : _gameTime(std::move(gameTime)), _endTime(0.0f) {
    if (!_gameTime) throw Engine::ArgumentNullError("gameTime");
    // With the clock at 12.5, a wait of 3 ends at 15.5, on the first poll that reads 15.5 or more.
    // Zero or negative seconds end at the first poll.
    _endTime = _gameTime->time().value() + secondsInGameTime;
}

Engine::Routine WaitForGameTime::ThenInvoke(float secondsInGameTime, std::shared_ptr<IGameTime> gameTime,
                                            std::function<void()> action) {
    // The wait is built inside the coroutine body, so the seconds count from when the body gets
    // here, and a null clock throws here too.
    co_yield std::make_shared<WaitForGameTime>(secondsInGameTime, std::move(gameTime));
    if (action) action();
}

bool WaitForGameTime::keepWaiting() { return _gameTime->time().value() < _endTime; }

void WaitForGameTime::InitializeType(Engine::Provider<IGameTime> gameTime) { GameTimeProvider() = std::move(gameTime); }

std::shared_ptr<IGameTime> WaitForGameTime::gameTime() { return GameTimeProvider() ? GameTimeProvider()() : nullptr; }

void WaitForGameTime::ResetTypeForTests() { GameTimeProvider() = {}; }

void WaitForGameTime::Reflect(Engine::TypeBuilder<WaitForGameTime>& t) {
    t.Name("WaitForGameTime").Method("InitializeType", &WaitForGameTime::InitializeType);
}

} // namespace Vellgate::Run::Level
