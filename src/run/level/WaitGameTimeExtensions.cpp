/*
 * Hands the fluent wait set-up a function that reads the game clock, so the wait itself needs no
 * knowledge of game time. Both shorter forms end in the GameSeconds overload that takes a clock,
 * which is where a missing clock is caught.
 */
#include "run/level/WaitGameTimeExtensions.h"

#include "core/app/ForWaitSetup.h"
#include "core/values/IEventVariable.h"
#include "engine/base/Errors.h"
#include "run/level/IGameTime.h"
#include "run/level/WaitForGameTime.h"

namespace Vellgate::Run::Level {

std::shared_ptr<Core::App::ForWait> WaitGameTimeExtensions::GameSeconds(const Core::App::ForWaitSetup& setup) {
    return GameSeconds(setup, WaitForGameTime::gameTime());
}

std::shared_ptr<Core::App::ForWait> WaitGameTimeExtensions::GameSeconds(const Core::App::ForWaitSetup& setup,
                                                                        std::shared_ptr<IGameTime> gameTime) {
    if (!gameTime) throw Engine::ArgumentNullError("gameTime");
    // The function captures its own shared pointer, which keeps the clock alive as long as the
    // function exists.
    return setup.SecondsOf([gameTime] { return static_cast<double>(gameTime->time().value()); });
}

std::shared_ptr<Core::App::ForWait> WaitGameTimeExtensions::SecondsOf(const Core::App::ForWaitSetup& setup,
                                                                      TimeMode timeMode) {
    // A mode other than GameSeconds falls through to the engine's seconds and needs no game clock.
    return timeMode == TimeMode::GameSeconds ? GameSeconds(setup) : setup.Seconds();
}

} // namespace Vellgate::Run::Level
