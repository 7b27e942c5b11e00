#pragma once
// The level-up element of a crew character or a robot: while the assignee
// is away on an assignment the price button gives way to an away panel
// (on a mission or researching: the countdown on the trusted clock with a
// clock icon; completed: "AssigneeCheckOut" in the claim colours; hacking:
// ready or hacking, in the claim or in-progress colours), whose button
// leads to the assignment. A countdown that finishes sets the element up
// again, so a finished mission or research switches to its claim look. The
// next level's score tokens show in the footer.
//
// Fails: a second Init is an InvalidOperationError "Init should only be
// called once".

#include "engine/base/Subscription.h"
#include "localization/StringIDKey.h"
#include "ui/presentation/assignees/LevelUpElement.h"

#include <functional>

namespace Vellgate::Crew {
class IAssigneeStats;
}
namespace Vellgate::Hideout::Assignments {
class IAssignment;
}
namespace Vellgate::UI::Core {
class Countdown;
}

namespace Vellgate::UI::Presentation {

class UnlockEffect;

class LevelUpElementAssignee : public LevelUpElement {
public:
    LevelUpElementAssignee() = default;
    // A copy (an instantiated template) takes the designer data only.
    LevelUpElementAssignee(const LevelUpElementAssignee& other);
    ~LevelUpElementAssignee() override;

    // Designer data.
    Engine::SceneObject* _awayStateContainer = nullptr;
    Core::ButtonEffect* _awayButton = nullptr;
    Engine::Label* _awayButtonLabel = nullptr;
    Engine::Label* _awayHeaderLabel = nullptr;
    Engine::SceneObject* _awayWatchContainer = nullptr;
    Core::BaseLayout* _awayButtonContentLayout = nullptr;
    Core::ButtonColors* _awayButtonInProgressColors = nullptr;
    Core::ButtonColors* _awayButtonClaimColors = nullptr;
    Core::Countdown* _awayCountdown = nullptr;
    Engine::SceneObject* _tokenContainer = nullptr;
    Engine::Label* _nextTokenLabel = nullptr;
    Localization::StringIDKey _nextStringIDKey;
    Engine::Label* _nextTokenAmountLabel = nullptr;
    Core::BaseLayout* _containerLayout = nullptr;
    Core::BaseLayout* _currencyLayout = nullptr;
    UnlockEffect* _unlockEffect = nullptr;

    // Nothing without stats.
    void Setup(Crew::IAssigneeStats* stats);
    void SetAwayState(Hideout::Assignments::IAssignment& assignment);
    void SetNextToken(int amount);
    void SetActiveTokenFooter(bool active);
    // Bound to the away button.
    void OnAwayButtonTapped();
    // The burst of the element's last level bought.
    void PlayUnlockEffect();

    bool hasGoToAssignmentAction() const { return static_cast<bool>(_goToAssignmentAction); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<LevelUpElementAssignee>& t);

protected:
    void DoInit() override;

private:
    void ShowInProgress(Engine::DateTime end, const char* key);
    void ShowClaim(const char* key, Core::ButtonColors* colors);

    std::size_t _timerLabelLength = 0;
    bool _initialized = false;
    std::function<void()> _goToAssignmentAction;
    Crew::IAssigneeStats* _assigneeStats = nullptr;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _countdownFinished;
};

} // namespace Vellgate::UI::Presentation
