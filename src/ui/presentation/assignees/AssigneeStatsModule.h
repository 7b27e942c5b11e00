#pragma once
// The stats panel of an evolving crew character or robot: name, stars,
// level and level cap, mission power, hacking power and ability, each an
// AssigneeStat row with an optional next-value part, and for characters
// the next level's score tokens. Init fills it from a payload (the stats
// to show and, optionally, the stats after the next level-up); ShowUpgrade
// punches the rows whose values went up against what is on display, then
// shows the new values.
//
// The values on display (stars, level, cap, power, hacking, ability) are
// kept when written, so ShowUpgrade compares with what the player saw even
// when the payload's stats are the live assignee.
//
// Fails: Init or ShowUpgrade without stats is an ArgumentNullError
// ("payload.assigneeStats").

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class IAssigneeStats;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Presentation {

class AssigneeStarDisplay;
class AssigneeStat;
class AssigneeStatsScoreTokenIndicator;

class AssigneeStatsModule : public Engine::Behaviour {
public:
    struct Payload {
        Payload(const Crew::IAssigneeStats* assigneeStats, const Crew::IAssigneeStats* nextLevelStats = nullptr)
            : assigneeStats(assigneeStats), nextLevelStats(nextLevelStats) {}
        const Crew::IAssigneeStats* assigneeStats;
        const Crew::IAssigneeStats* nextLevelStats;
    };

    // Designer data.
    Core::BaseLayout* _baseLayout = nullptr;
    Core::BaseLayout* _abilityLayout = nullptr;
    Core::BaseLayout* _statsLayout = nullptr;
    Engine::Label* _characterNameText = nullptr;
    AssigneeStarDisplay* _starDisplay = nullptr;
    bool _detectLevelCap = false;
    AssigneeStat* _levelStat = nullptr;
    AssigneeStat* _levelCapStat = nullptr;
    AssigneeStat* _powerStat = nullptr;
    AssigneeStat* _hackingStat = nullptr;
    AssigneeStat* _abilityStat = nullptr;
    AssigneeStatsScoreTokenIndicator* _scoreTokenIndicator = nullptr;
    Onboarding::OnboardingSaveKey* _missionsAssignedOnboarding = nullptr;
    Onboarding::OnboardingSaveKey* _robotOnboarding = nullptr;

    void Init(const Payload& payload, bool allowChangeLabels, bool showNextLevel);
    void ShowUpgrade(const Payload& payload);
    void SetUpgradeStatVisible(bool visible);
    // True without a robot onboarding key, else that key's completed flag.
    bool allowedToShowAbility() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeStatsModule>& t);

private:
    bool missionsOnboarded() const;

    int _displayedStars = 0;
    int _displayedLevel = 0;
    int _displayedMaxLevel = 0;
    float _displayedPower = 0.0f;
    int _displayedHacking = 0;
    float _displayedAbility = 0.0f;
};

} // namespace Vellgate::UI::Presentation
