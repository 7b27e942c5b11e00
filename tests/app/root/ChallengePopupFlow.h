/*
 * Wraps a real challenge event in a test double whose changeable state sits in public fields. The
 * static builder finds the time trial's data in the loading payload, has the bound factory make
 * the event and hands it to the wrapper, whose constructor copies the goals. After that, identity,
 * texts, colours and game mode are forwarded to the wrapped event, while attempts, cost, goals,
 * medal and period are read from the fields at each call, so a test can change them between two
 * reads. The services must be bound before the builder runs.
 */
#pragma once
// A challenge event for the challenge start views, over the running game:
// the content's time trial (its mode, look, texts and medals, made through
// its kind's bound factory) with what a test sets in place of the rest: the
// attempts made today and their number, the attempt price, the goals, the
// earned medal, the active period. Counted attempts are counted here
// (attemptsMadeToday goes up), so the views see them at once.

#include "app/root/Service.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/Loot.h"
#include "economy/records/CurrencyItem.h"
#include "liveops/events/IChallengeEventGoal.h"
#include "liveops/events/IMedal.h"
#include "liveops/services/events/TimeTrialChallengeEvent.h"
#include "run/ChallengeGameMode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests {

// A goal with fixed values. It owns its rewards and text but only borrows the medal, which must
// outlive it and may be null.
class ScriptedGoal final : public LiveOps::Events::IChallengeEventGoal {
public:
    ScriptedGoal(const LiveOps::Events::IMedal* medal, std::vector<Economy::Loot> rewards, std::string text)
        : _medal(medal), _rewards(std::move(rewards)), _text(std::move(text)) {}
    const LiveOps::Events::IMedal* medal() const override { return _medal; }
    const std::vector<Economy::Loot>& rewards() const override { return _rewards; }
    const std::string& text() const override { return _text; }
    std::string ToString() const override { return _text; }

private:
    const LiveOps::Events::IMedal* _medal;
    std::vector<Economy::Loot> _rewards;
    std::string _text;
};

class ScriptedChallengeEvent final : public LiveOps::Events::IChallengeEvent {
public:
    // The content must not be null, as it is dereferenced here and by the forwarding getters.
    explicit ScriptedChallengeEvent(std::shared_ptr<LiveOps::Events::IChallengeEvent> content)
        : _content(std::move(content)) {
        // Rewards and text are copied, so replacing or clearing entries in goals leaves the
        // content's own goals as they were. Medal pointers are shared with the content.
        for (const LiveOps::Events::IChallengeEventGoal* goal : _content->GetGoals())
            goals.push_back(std::make_shared<ScriptedGoal>(goal->medal(), goal->rewards(), goal->text()));
    }

    // The content's time trial "TimeTrialUnderground".
    static std::shared_ptr<ScriptedChallengeEvent> TimeTrial() {
        auto payload = App::Root::Service::Get<App::States::AppLoadingStatePayload>();
        auto factory = App::Root::Service::Get<LiveOps::Events::TimeTrialChallengeEvent::Factory>();
        // Null entries are skipped. Without a matching id the result is null, so callers check it
        // before use.
        for (auto* data : payload->timeTrialChallengeEventData)
            if (data && data->id() == "TimeTrialUnderground")
                return std::make_shared<ScriptedChallengeEvent>(
                    (*factory)(std::shared_ptr<const LiveOps::Events::TimeTrialChallengeEventData>(
                        std::shared_ptr<void>(), data)));
        return nullptr;
    }
    // The content's medal of a tier (1 wood ... 5 diamond).
    const LiveOps::Events::IMedal* MedalOfTier(int tier) const {
        // Searches the content's goals, not the goals field, so a tier is still found after a test
        // has replaced the goals. A tier that no goal carries gives null.
        for (const LiveOps::Events::IChallengeEventGoal* goal : _content->GetGoals())
            if (goal->medal() && goal->medal()->tier() == tier) return goal->medal();
        return nullptr;
    }

    int freeAttempts = 3;
    int attemptsMade = 0;
    // Counts only the calls to IncrementAttempts. With attemptsMade set to 2, one call leaves
    // attemptsMade at 3 and this at 1.
    int attemptsCounted = 0;
    std::vector<Economy::CurrencyItem> attemptCost;
    std::vector<std::shared_ptr<ScriptedGoal>> goals;
    const LiveOps::Events::IMedal* earnedMedal = nullptr;
    std::optional<std::string> personalBest;
    std::optional<Core::Util::TimePeriod> activePeriod;
    // A fixed moment that does not advance with the clock; a test that needs a near refresh sets
    // it.
    Engine::DateTime nextRefresh{2030, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc};
    // A kind the game gives no mode: no run can start.
    bool withoutMode = false;

    std::string id() const override { return _content->id(); }
    std::string titleKey() const override { return _content->titleKey(); }
    std::string descriptionKey() const override { return _content->descriptionKey(); }
    std::string eventIcon() const override { return _content->eventIcon(); }
    std::string headerImage() const override { return _content->headerImage(); }
    UI::Core::ColorAsset* topGradientColor() const override { return _content->topGradientColor(); }
    UI::Core::ColorAsset* bottomGradientColor() const override { return _content->bottomGradientColor(); }
    UI::Core::Gradient3Type headerGradientType() const override { return _content->headerGradientType(); }
    UI::Core::ColorAsset* highlightColor() const override { return _content->highlightColor(); }
    std::optional<Core::Util::TimePeriod> GetActivePeriod() const override { return activePeriod; }
    std::string challengeType() const override { return _content->challengeType(); }
    std::string newAttemptsReminderKey() const override { return _content->newAttemptsReminderKey(); }
    int freeAttemptsAmount() const override { return freeAttempts; }
    int attemptsMadeToday() const override { return attemptsMade; }
    Engine::DateTime nextAttemptsRefresh() const override { return nextRefresh; }
    // The vector is new at each call but its pointers are borrowed from goals, so they dangle once
    // an entry is removed there.
    std::vector<const LiveOps::Events::IChallengeEventGoal*> GetGoals() const override {
        std::vector<const LiveOps::Events::IChallengeEventGoal*> out;
        for (const auto& goal : goals)
            out.push_back(goal.get());
        return out;
    }
    // Null even while goals has entries; no next goal is worked out from them.
    const LiveOps::Events::IChallengeEventGoal* GetNextGoal() const override { return nullptr; }
    std::optional<std::string> GetPersonalBest() const override { return personalBest; }
    const LiveOps::Events::IMedal* GetEarnedMedal() const override { return earnedMedal; }
    std::vector<Economy::CurrencyItem> GetAttemptCost() const override { return attemptCost; }
    float GetProgress() const override { return 0.0f; }
    std::shared_ptr<Run::ChallengeGameMode> gameMode() override { return withoutMode ? nullptr : _content->gameMode(); }
    bool showPlayAttemptsImpact() const override { return false; }
    void MarkAttemptsImpactPlayed() override {}
    // Does nothing, so an update cannot overwrite the values a test has set.
    void UpdateEventData() override {}
    void IncrementAttempts() override {
        ++attemptsMade;
        ++attemptsCounted;
    }
    std::string challengeNameKey() const override { return _content->challengeNameKey(); }
    bool attemptsFullyRegained() const override { return false; }

private:
    std::shared_ptr<LiveOps::Events::IChallengeEvent> _content;
};

} // namespace Vellgate::Tests
