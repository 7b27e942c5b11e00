#include "run/level/WaitForGameTime.h"

#include "app/root/Service.h"
#include "core/values/IEventVariable.h"
#include "engine/base/Errors.h"
#include "run/level/IGameTime.h"

namespace Vellgate::Run::Level {

WaitForGameTime::WaitForGameTime(float secondsInGameTime)
    : WaitForGameTime(secondsInGameTime, App::Root::Service::Get<IGameTime>()) {}

WaitForGameTime::WaitForGameTime(float secondsInGameTime, std::shared_ptr<IGameTime> gameTime)
    : _gameTime(std::move(gameTime)), _endTime(0.0f) {
    if (!_gameTime) throw Engine::ArgumentNullError("gameTime");
    _endTime = _gameTime->time().value() + secondsInGameTime;
}

bool WaitForGameTime::keepWaiting() { return _gameTime->time().value() < _endTime; }

} // namespace Vellgate::Run::Level
