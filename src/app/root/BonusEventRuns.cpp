/*
 * Passes run starts on unchanged and turns each run end into a plain record, so listeners of the
 * end need not query the game controller.
 */
#include "app/root/BonusEventRuns.h"

#include "core/values/IEventVariable.h"
#include "economy/CoinParameters.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/NormalRunMode.h"

namespace Vellgate::App::Root {

BonusEventRuns::BonusEventRuns(std::shared_ptr<Economy::IRunDistanceEvents> runDistanceEvents,
                               std::shared_ptr<Run::IGameController> gameController)
    : _runDistanceEvents(std::move(runDistanceEvents)), _gameController(std::move(gameController)) {
    // Without a source both events stay silent.
    if (!_runDistanceEvents) return;
    // The handlers capture this; the subscriptions are the last members, so they are destroyed
    // before the events they publish to.
    _started =
        _runDistanceEvents->runStarted().Subscribe([this](Economy::IRunDistance& run) { _runStarted.Publish(run); });
    _ended = _runDistanceEvents->runEnded().Subscribe([this] {
        LiveOps::Events::BonusEventRunEnd end;
        // A missing controller, run or run data leaves the record at its defaults, and the end is
        // still published.
        const Run::IRun* run = _gameController ? _gameController->currentRun() : nullptr;
        if (const Run::IRunData* data = run ? run->runData() : nullptr) {
            end.quit = data->runQuit().value();
            end.completed = data->runCompleted().value();
            end.normalMode = dynamic_cast<const Run::NormalRunMode*>(run->gameMode()) != nullptr;
            // The first coin entry wins, nothing is summed: coin entries of 120 and 30 give 120.
            for (const auto& [currency, amount] : data->currencyAmount())
                if (dynamic_cast<const Economy::CoinParameters*>(currency)) {
                    end.coins = amount;
                    break;
                }
        }
        _runEnded.Publish(end);
    });
}

} // namespace Vellgate::App::Root
