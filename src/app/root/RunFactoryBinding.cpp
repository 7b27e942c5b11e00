#include "app/root/RunFactoryBinding.h"

#include "core/injection/Resolver.h"
#include "run/GameMode.h"
#include "run/Run.h"
#include "run/RunData.h"
#include "run/RunFactory.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/ILevel.h"

namespace Vellgate::App::Root {

void RunFactoryBinding::BindRunFactory(Core::Injection::Resolver& r) {
    Run::RunFactory factory = [](std::shared_ptr<Run::Level::ILevel> level, std::shared_ptr<Run::GameMode> gameMode,
                                 std::shared_ptr<Run::Level::IGameSpeedProviderAdmin> gameSpeedProvider) {
        // A new run-data factory per run. The resume record and the run's
        // single-run analytics join when the run data carries them.
        Run::Run::RunDataFactory runData = [](Run::IRun&) { return std::make_shared<Run::RunData>(); };
        return std::make_shared<Run::Run>(std::move(level), std::move(gameMode), std::move(gameSpeedProvider), runData);
    };
    r.Constant<Run::RunFactory>(std::move(factory)).ResolvesOwnType();
}

void RunFactoryBinding::BindEventServices(Core::Injection::Resolver& r) {
    // In this order once the challenge events exist: the time-trial,
    // gold-rush and hack-ball event factories (constants), BonusXpWeekend,
    // the six bonus events (hammers, pickup coins, reach milestone,
    // complete micro mission, claim hideout mission, run distance) with
    // their payload data, and EventHub over the event list.
    (void)r;
}

} // namespace Vellgate::App::Root
