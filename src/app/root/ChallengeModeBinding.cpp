/*
 * Turns a challenge event's data asset into a playable game mode, for the time trial, the gold
 * rush and the hack ball. Each public method only returns a closure; the work happens when an
 * event calls it. The closure first checks the data, then builds the speed provider and the
 * game-over sequence, gives both to the mode, initialises it and returns it. Services are looked
 * up in the container during that call, so bindings made after the factory but before the call
 * still count. Nothing is cached here: a second call builds a second mode.
 */
#include "app/root/ChallengeModeBinding.h"

#include "analytics/IGoldRushChallengeAnalytics.h"
#include "analytics/IHackBallChallengeAnalytics.h"
#include "analytics/ITimeTrialChallengeEventAnalytics.h"
#include "app/device/QualityService.h"
#include "core/injection/Resolver.h"
#include "core/logging/Log.h"
#include "economy/CurrencyData.h"
#include "economy/Wallet.h"
#include "engine/render/Screen.h"
#include "liveops/progression/ISeasonPassService.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/IReviewAppService.h"
#include "run/GoldRushGameOverSequence.h"
#include "run/GoldRushMode.h"
#include "run/GoldRushModePayload.h"
#include "run/HackBallGameMode.h"
#include "run/HackBallGameModePayload.h"
#include "run/HackBallGameOverSequence.h"
#include "run/IGameController.h"
#include "run/IRunProvider.h"
#include "run/RunFactory.h"
#include "run/TimeTrialGameMode.h"
#include "run/TimeTrialGameModePayload.h"
#include "run/TimeTrialGameOverSequence.h"
#include "run/level/GameSpeedProvider.h"
#include "run/level/GameSpeedSettings.h"
#include "run/level/ILevelFactory.h"
#include "run/level/ILevelGeneratorFactory.h"
#include "run/level/TimeTrialGameSpeedProvider.h"
#include "run/level/TimeTrialSpeedSettings.h"
#include "ui/core/IUISystem.h"
#include "ui/run/challenges/ChallengeGameOverScreen.h"

namespace Vellgate::App::Root {

namespace {

using Core::Injection::Resolver;

// Created on first use and then shared by the whole process, so no log is made until a data asset
// is turned down.
const std::shared_ptr<Core::Logging::Log>& ModeLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("ChallengeModeBinding");
    return log;
}

// The bound service, or null while its subsystem binds none.
template <class T>
std::shared_ptr<T> Optional(Resolver& r) {
    // Asking HasBinding first keeps Get from being called for a type nobody bound. Whoever
    // receives the result must accept null. Services fetched with a plain r.Get below have no such
    // fallback and must be bound before a mode is requested.
    return r.HasBinding<T>() ? r.Get<T>() : nullptr;
}

// What every challenge end-of-run sequence is made with.
template <class TSequence>
typename TSequence::Parts SequenceParts(Resolver& r) {
    // Parts is the sequence type's own nested struct, so a new kind of sequence can use this
    // helper only if its Parts has the seven fields set here. Any of them may end up null.
    typename TSequence::Parts parts;
    parts.ui = Optional<UI::Core::IUISystem>(r);
    parts.celebrationPopup = Optional<Onboarding::CelebrationPopup>(r);
    parts.gameOverScreen = Optional<UI::Run::Challenges::ChallengeGameOverScreen>(r);
    parts.seasonPassService = Optional<LiveOps::Progression::ISeasonPassService>(r);
    parts.wallet = Optional<Economy::Wallet>(r);
    parts.currencyData = Optional<Economy::CurrencyData>(r);
    parts.reviewAppService = Optional<Online::IReviewAppService>(r);
    return parts;
}

// Guards the dereferences in the factories: they read the payload through the data pointer
// straight after this returns true. The kind is used only in the log message.
template <class TData>
bool HasModeData(const TData* data, const char* kind) {
    // The order matters: data is tested before anything is read through it. Null data also lands
    // in the error below, where it is named "(none)" because there is no id to ask for.
    if (data && data->gameModePayload() && data->speedSettings()) return true;
    ModeLog()->Error(std::string("The ") + kind + " challenge " + (data ? data->id() : std::string("(none)")) +
                     " has no game mode payload or speed settings; it has no mode.");
    return false;
}

} // namespace

// The closure holds the data by shared pointer, so the asset lives as long as the factory does,
// but holds the container by reference, so the container must outlive it.
LiveOps::Events::TimeTrialChallengeEvent::GameModeFactory
ChallengeModeBinding::TimeTrialModes(Resolver& r,
                                     std::shared_ptr<const LiveOps::Events::TimeTrialChallengeEventData> data) {
    return [&r, data](LiveOps::Events::ITimedChallengeEvent& event) -> std::shared_ptr<Run::ChallengeGameMode> {
        if (!HasModeData(data.get(), "time-trial")) return nullptr;
        const Run::TimeTrialGameModePayload& payload = *data->gameModePayload();
        // Unlike the other two kinds, this provider is made from the speed settings alone and
        // takes no run provider.
        auto speed = std::make_shared<Run::Level::TimeTrialGameSpeedProvider>(data->speedSettings());
        auto sequence = std::make_shared<Run::TimeTrialGameOverSequence>(
            event, Optional<Analytics::ITimeTrialChallengeEventAnalytics>(r), payload,
            SequenceParts<Run::TimeTrialGameOverSequence>(r));
        auto mode = std::make_shared<Run::TimeTrialGameMode>(
            event, payload, std::move(speed), Optional<UI::Core::IUISystem>(r),
            r.Get<Run::Level::ILevelGeneratorFactory>(), r.Get<Run::Level::ILevelFactory>(), std::move(sequence),
            r.Get<Run::IGameController>(), *r.Get<Run::RunFactory>());
        // Init runs once everything has been passed to the constructor and before the event sees
        // the mode, so a caller never receives one that is not initialised.
        mode->Init();
        return mode;
    };
}

// Takes a count event where the time trial takes a timed one; the closure's parameter type has to
// match the factory type the event declares.
LiveOps::Events::GoldRushChallengeEvent::GameModeFactory
ChallengeModeBinding::GoldRushModes(Resolver& r,
                                    std::shared_ptr<const LiveOps::Events::GoldRushChallengeEventData> data) {
    return [&r, data](LiveOps::Events::ICountChallengeEvent& event) -> std::shared_ptr<Run::ChallengeGameMode> {
        if (!HasModeData(data.get(), "gold-rush")) return nullptr;
        const Run::GoldRushModePayload& payload = *data->gameModePayload();
        auto speed =
            std::make_shared<Run::Level::GameSpeedProvider>(data->speedSettings(), Optional<Run::IRunProvider>(r));
        auto sequence = std::make_shared<Run::GoldRushGameOverSequence>(
            event, payload, SequenceParts<Run::GoldRushGameOverSequence>(r),
            Optional<Analytics::IGoldRushChallengeAnalytics>(r));
        auto mode = std::make_shared<Run::GoldRushMode>(
            event, payload, r.Get<Run::Level::ILevelGeneratorFactory>(), r.Get<Run::Level::ILevelFactory>(),
            std::move(sequence), std::move(speed), Optional<UI::Core::IUISystem>(r), *r.Get<Run::RunFactory>());
        mode->Init();
        return mode;
    };
}

LiveOps::Events::HackBallChallengeEvent::GameModeFactory
ChallengeModeBinding::HackBallModes(Resolver& r,
                                    std::shared_ptr<const LiveOps::Events::HackBallChallengeEventData> data) {
    return [&r, data](LiveOps::Events::ICountChallengeEvent& event) -> std::shared_ptr<Run::ChallengeGameMode> {
        if (!HasModeData(data.get(), "hack-ball")) return nullptr;
        const Run::HackBallGameModePayload& payload = *data->gameModePayload();
        auto speed =
            std::make_shared<Run::Level::GameSpeedProvider>(data->speedSettings(), Optional<Run::IRunProvider>(r));
        // Fetched once because the sequence and the mode share it. The sequence gets a copy and
        // the mode, built last, gets the moved pointer; swapping the two would leave the sequence
        // with null.
        auto analytics = Optional<Analytics::IHackBallChallengeAnalytics>(r);
        auto sequence = std::make_shared<Run::HackBallGameOverSequence>(
            event, payload, SequenceParts<Run::HackBallGameOverSequence>(r), analytics);
        // A throw's time returns to the step of the frame rate the quality
        // service sets (1 / the target frame rate), never to a slowed one.
        const std::weak_ptr<Device::QualityService> quality = Optional<Device::QualityService>(r);
        // The step is worked out on every call, so a change of refresh rate or of the high frame
        // rate setting shows at the next one. The weak pointer keeps this closure from prolonging
        // the quality service's life. A rate of 60 gives about 0.0167 s and 120 about 0.0083 s; 0
        // means no step is known, because the service is gone or the rate is not positive.
        Run::HackBallGameMode::NominalStep nominal = [quality]() -> float {
            auto service = quality.lock();
            if (!service) return 0.0f;
            const int rate = Device::QualityService::FrameRateFor(Engine::Screen::currentResolution().refreshRate,
                                                                  service->highFrameRate());
            return rate > 0 ? 1.0f / static_cast<float>(rate) : 0.0f;
        };
        auto mode = std::make_shared<Run::HackBallGameMode>(
            event, payload, r.Get<Run::Level::ILevelGeneratorFactory>(), r.Get<Run::Level::ILevelFactory>(),
            std::move(sequence), std::move(speed), Optional<UI::Core::IUISystem>(r), r.Get<Run::IGameController>(),
            std::move(analytics), *r.Get<Run::RunFactory>(), std::move(nominal));
        mode->Init();
        return mode;
    };
}

} // namespace Vellgate::App::Root
