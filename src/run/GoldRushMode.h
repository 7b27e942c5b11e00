#pragma once
// The gold-rush challenge mode: its payload's track run to collect as many
// coins as possible, on a normal speed provider over the event's own speed
// settings. No revive; rewards and analytics are booked under the event
// id; the area is the payload's; the in-run screen is the screen
// registry's "goldRushIngame" (none while no class is bound to it). The
// intro shows the event's name and icon with the payload's intro
// description. The mode keeps no per-run state.
//
// The event owns the mode (it makes it once and keeps it), so the mode
// holds the event by reference; the payload is a designer asset.

#include "run/ChallengeGameMode.h"

#include <memory>

namespace Vellgate::LiveOps::Events {
class ICountChallengeEvent;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Run {

class GoldRushModePayload;

class GoldRushMode final : public ChallengeGameMode {
public:
    static constexpr const char* IngameScreenProperty = "goldRushIngame";

    GoldRushMode(LiveOps::Events::ICountChallengeEvent& challengeEvent, const GoldRushModePayload& payload,
                 std::shared_ptr<Level::ILevelGeneratorFactory> levelGeneratorFactory,
                 std::shared_ptr<Level::ILevelFactory> levelFactory, std::shared_ptr<GameOverSequence> gameOverSequence,
                 std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider,
                 std::shared_ptr<UI::Core::IUISystem> uiSystem, RunFactory runFactory);
    ~GoldRushMode() override;

    UI::Run::IngameScreenBase* ingameScreen() const override;
    std::string analyticsAppendString() const override;
    GameModeAreas area() const override;
    using GameMode::PrepareRun;
    // Each prepared run first gives the in-run screen the event.
    std::shared_ptr<Run> PrepareRun(const RulesProvider& rulesProvider) override;

    LiveOps::Events::ICountChallengeEvent& challengeEvent() const { return _challengeEvent; }
    const GoldRushModePayload& payload() const { return _payload; }

private:
    LiveOps::Events::ICountChallengeEvent& _challengeEvent;
    const GoldRushModePayload& _payload;
    std::shared_ptr<UI::Core::IUISystem> _uiSystem;
};

} // namespace Vellgate::Run
