#pragma once
// The season pass's feature button on the main page, with two faces: the
// progress face (season name, time left, the XP bar of the current tier)
// while nothing can be claimed, the glowing claim face while rewards wait
// in the running season, from ended seasons or in a claimable bank. It is
// shown while the pass is unlocked and a season runs or ended-season
// rewards wait.
//
// The face follows claims (onRewardClaimed), the end of the bar's
// animation, the main page's regained focus (UpdateRewardState) and XP
// booked while the button is hidden (switched at once; while visible the
// bar animates first). While it is active and a season runs, a routine on
// the global runner waits for the season's remainingTime to reach zero,
// then lets go of its handle and re-reads the ended-season rewards, the
// face and the visibility (a next running season starts a new watch).
//
// A tap with ended-season rewards waiting opens the expired payout popup
// and the season pass popup once that one has hidden (a second show asked
// for while the first is being prepared would be dropped); otherwise it
// opens the season pass popup.

#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/menu/MainMenuButtonBase.h"

#include <optional>

namespace Engine {
class CloneMap;
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::LiveOps::Progression {
class SeasonInfo;
}

namespace Vellgate::LiveOps::Views {

class SeasonPassButtonClaimState;
class SeasonPassButtonProgressState;

class SeasonPassMainScreenButton : public UI::Menu::MainMenuButtonBase {
public:
    SeasonPassMainScreenButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassMainScreenButton(const SeasonPassMainScreenButton& other)
        : UI::Menu::MainMenuButtonBase(other), _progressState(other._progressState), _claimState(other._claimState) {}

    // Designer data.
    SeasonPassButtonProgressState* _progressState = nullptr;
    SeasonPassButtonClaimState* _claimState = nullptr;

    bool canClaimRewards() const;
    bool internalShouldShowButton() const override;
    void SetActive(bool active) override;
    void OnClicked() override;
    void UpdateRewardState() override;
    // Fills the ended-season cache when it is unset (a cache, so const).
    bool HasExpiredRewards() const;
    void UpdateExpiredRewards() const;
    void UpdateState();
    void OnXpAccumulated();

    bool endOfSeasonRoutineRunning() const { return _endOfSeasonRoutine.has_value(); }
    bool claimFaceShown() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassMainScreenButton>& t);

protected:
    void Start() override;

private:
    Engine::Routine EndSeasonRoutine(Progression::SeasonInfo season);
    void ShowSeasonPassPopup();

    mutable std::optional<bool> _hasClaimableExpiredRewards;
    std::optional<Engine::RoutineHandle> _endOfSeasonRoutine;
    Engine::Subscription _rewardClaimed;
    Engine::Subscription _xpAccumulated;
    Engine::Subscription _sliderDone;
    Engine::Subscription _payoutClosed;
};

} // namespace Vellgate::LiveOps::Views
