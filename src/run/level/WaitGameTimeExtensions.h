#pragma once
// Finishing calls of the fluent wait set-up on the run's clock:
//   co_yield WaitGameTimeExtensions::GameSeconds(Wait::For(2));
// GameSeconds counts game seconds (IGameTime::time); SecondsOf picks game
// seconds or the engine's scaled seconds by TimeMode.
//
// Without a clock given, the one of WaitForGameTime::InitializeType.
//
// Fails: without a clock throws ArgumentNullError("gameTime").

#include "run/level/TimeMode.h"

#include <memory>

namespace Vellgate::Core::App {
class ForWait;
struct ForWaitSetup;
} // namespace Vellgate::Core::App

namespace Vellgate::Run::Level {

class IGameTime;

class WaitGameTimeExtensions {
public:
    static std::shared_ptr<Core::App::ForWait> GameSeconds(const Core::App::ForWaitSetup& setup);
    static std::shared_ptr<Core::App::ForWait> GameSeconds(const Core::App::ForWaitSetup& setup,
                                                           std::shared_ptr<IGameTime> gameTime);
    static std::shared_ptr<Core::App::ForWait> SecondsOf(const Core::App::ForWaitSetup& setup, TimeMode timeMode);
};

} // namespace Vellgate::Run::Level
