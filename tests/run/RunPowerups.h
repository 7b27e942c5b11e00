#pragma once
// Real powerups for the run's tests: each with a single ten-second duration
// tier and no unlock, data, infinite period or bonus effects, in a handler
// without a pausing matrix that is bound to a run, so that a test starts
// them as a pickup does.
#include "TestUpgrades.h"
#include "hideout/upgrades/Upgrade.h"
#include "interactables/PowerupHandler.h"

#include <memory>
#include <utility>
#include <vector>

namespace RunTest {

template <class T>
std::shared_ptr<T> MakePowerup() {
    return std::make_shared<T>(TestSupport::MakeUpgrade({10.0f}), nullptr, nullptr, nullptr, nullptr);
}

inline std::unique_ptr<Vellgate::Interactables::PowerupHandler>
HandlerInARun(Vellgate::Interactables::PowerupHandler::Powerups powerups) {
    auto handler = std::make_unique<Vellgate::Interactables::PowerupHandler>(std::move(powerups), nullptr);
    handler->OnRunStarted(nullptr, false);
    return handler;
}

} // namespace RunTest
