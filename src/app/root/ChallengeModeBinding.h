#pragma once
// The game-mode factories the challenge events are made with: each closes
// over its event's data asset and, given the event, makes the kind's mode
// with the data's payload, a new speed provider over the data's speed
// settings (the time trial's own, a normal one for the gold rush and the
// hack ball), a new
// game-over sequence of the kind over the same payload and event, and the
// container's services for the rest, and initialises it (Init) before
// handing it over. The event asks once and keeps the mode.
//
// A data asset without payload or speed settings (the content check
// refuses it) gets no mode: the factory logs an error naming the event and
// answers null.

#include "liveops/services/events/GoldRushChallengeEvent.h"
#include "liveops/services/events/HackBallChallengeEvent.h"
#include "liveops/services/events/TimeTrialChallengeEvent.h"

#include <memory>

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

class ChallengeModeBinding {
public:
    ChallengeModeBinding() = delete;
    // The container lives as long as the application; the factories keep it.
    static LiveOps::Events::TimeTrialChallengeEvent::GameModeFactory
    TimeTrialModes(Core::Injection::Resolver& resolver,
                   std::shared_ptr<const LiveOps::Events::TimeTrialChallengeEventData> data);
    static LiveOps::Events::GoldRushChallengeEvent::GameModeFactory
    GoldRushModes(Core::Injection::Resolver& resolver,
                  std::shared_ptr<const LiveOps::Events::GoldRushChallengeEventData> data);
    static LiveOps::Events::HackBallChallengeEvent::GameModeFactory
    HackBallModes(Core::Injection::Resolver& resolver,
                  std::shared_ptr<const LiveOps::Events::HackBallChallengeEventData> data);
};

} // namespace Vellgate::App::Root
