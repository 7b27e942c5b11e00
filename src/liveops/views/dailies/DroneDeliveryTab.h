#pragma once
// The dailies popup's drone delivery tab, available once the feature is
// unlocked: the day's crates, the hammers held and a countdown to the next
// grid (the stored local midnight re-marked local). Locked: the lock group
// with "DroneDeliveryUnlocksWith" and the unlocking reward's name; all
// crates open: the completed group ("DroneDeliveryComplete",
// "DroneDeliveryCheckBack"); otherwise the grid.
//
// The first showing after the unlock marks the tab seen and, with no
// hammer held, grants exactly one (source "DroneDeliveryTab"); the flag is
// set before the grant, so a second showing (even in the same frame, or
// before the save) grants nothing.
//
// A crate opens only while no other one opens and a hammer can be spent;
// the hammer is spent and the reward paid at the tap (the manager refuses
// an open crate), the animation follows. A tap without a hammer punches
// the hammer count by _hammerScaleUpOnNoCurrencyClick over 0.2 s (vibrato
// 10, elasticity 1) and shows the brief _briefText (size 22). Hiding the
// tab ends an opening (isCrateOpening clears) and destroys the grid.
//
// An opened crate with a reward is celebrated on the tab's overlay
// (_rewardCelebration, the crate's 3D model flying from the cell); the
// opening ends, and the tab refreshes, when the celebration is dismissed.
// Hiding the tab dismisses it. OpenLootDetailsPopup (the details button)
// shows the popup registry's droneDeliveryLootPopup with today's crates.
//
// The first showing of a new grid plays the reveal with input blocked:
// every reward shows at the grid's centre, flies to a shuffled slot, turns
// into a crate and flies back to its own slot (the waits and moves of
// Reveal). The shuffle draws from its own generator seeded by the grid's
// end time, so the same grid shuffles the same way and the game's shared
// stream is left alone. Leaving the tab stops the reveal; it is not played
// again for that grid.
//
// The hint hand goes to the closed crate nearest the grid's top-left
// corner (-w/2, w/2), w the grid's cell width, and shows after
// _secondsBeforeGuideTap; it stays hidden without a hammer to spend or a
// closed crate.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/Ease.h"
#include "liveops/views/dailies/CrateCell.h"
#include "localization/StringIDKey.h"
#include "ui/core/IUISound.h"
#include "ui/core/TabPage.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
class SceneObject;
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class CurrencyData;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::LiveOps::Progression {
class IDroneDeliveryManager;
}
namespace Vellgate::UI::Core {
class ColorAsset;
class Countdown;
class HGridLayout;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Presentation {
class OnScreenRewardCelebration;
}
namespace Vellgate::LiveOps::Views::Dailies {
class TapToOpenHand;
}
namespace Vellgate::UI::Menu {
class IBriefPoster;
}

namespace Vellgate::LiveOps::Views::Dailies {

class DroneDeliveryTab : public UI::Core::TabPage, public ICrateCellCallbacks {
public:
    static constexpr const char* Source = "DroneDeliveryTab";
    static constexpr float PunchSeconds = 0.2f;
    static constexpr int PunchVibrato = 10;
    static constexpr int BriefSize = 22;

    DroneDeliveryTab() = default;
    DroneDeliveryTab(const DroneDeliveryTab& other);

    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _timerPrefixLabel = nullptr;
    UI::Core::Countdown* _countdown = nullptr;
    Engine::SceneObject* _countdownGroup = nullptr;
    Engine::SceneObject* _lockGroup = nullptr;
    Engine::Label* _unlockPrefixLabel = nullptr;
    Engine::Label* _unlockNameLabel = nullptr;
    Engine::SceneObject* _completedGroup = nullptr;
    Engine::Label* _completedLabel = nullptr;
    Engine::Label* _checkBackLabel = nullptr;
    Engine::SceneObject* _incompleteGroup = nullptr;
    CrateCell* _crateCellTemplate = nullptr;
    UI::Core::HGridLayout* _crateGrid = nullptr;
    Engine::Label* _guideLabel = nullptr;
    Engine::SceneObject* _guideIcon = nullptr;
    Engine::Label* _hammerCountText = nullptr;
    Engine::Label* _hammerLabel = nullptr;
    Engine::Transform* _hammerIcon = nullptr;
    UI::Core::ColorAsset* _defaultHammerCountColor = nullptr;
    UI::Core::ColorAsset* _noHammerCountColor = nullptr;
    float _hammerScaleUpOnNoCurrencyClick = 0.3f;
    Localization::StringIDKey _briefText;
    UI::Presentation::OnScreenRewardCelebration* _rewardCelebration = nullptr;
    Engine::Button* _lootDetailsButton = nullptr;
    Engine::Label* _todaysLootLabel = nullptr;
    Engine::SceneObject* _previewObject = nullptr;
    TapToOpenHand* _tapToOpenHand = nullptr;
    float _secondsBeforeGuideTap = 3.0f;
    std::string _setupCrateShuffleAudio;
    std::string _setupCrateRevealAudio;
    std::string _setupCrateTransformAudio;
    std::string _crateBreakAudio;
    std::string _crateOpenRewardAudio;
    std::string _crateOpenEmptyAudio;
    std::string _crateOpenNoHammersAudio;

    // The reveal's waits and moves (seconds) and eases.
    struct Reveal {
        float delayBeforeFirstPositioningOfRewards = 0.5f;
        float durationForTransitionToFirstPosition = 0.5f;
        Engine::Ease easingForTransitionToFirstPosition = Engine::Ease::Linear;
        float delayBeforeSwitchToCrate = 0.2f;
        float durationForSwitchToCrate = 0.4f;
        Engine::Ease easingForSwitchToCrate = Engine::Ease::Linear;
        float delayBeforeSecondPositioningOfRewards = 0.5f;
        float durationForTransitionToFinalPosition = 0.5f;
        Engine::Ease easingForTransitionToFinalPosition = Engine::Ease::Linear;
        float total() const {
            return delayBeforeFirstPositioningOfRewards + durationForTransitionToFirstPosition +
                   delayBeforeSwitchToCrate + durationForSwitchToCrate + delayBeforeSecondPositioningOfRewards +
                   durationForTransitionToFinalPosition;
        }
    };
    Reveal _reveal;

    static void InitializeType(Engine::Provider<Progression::IDroneDeliveryManager> droneDeliveryManager,
                               Engine::Provider<Economy::Wallet> wallet,
                               Engine::Provider<Economy::CurrencyData> currencyData,
                               Engine::Provider<UI::Menu::IBriefPoster> briefPosterProvider);
    static void ResetTypeForTests();

    bool isAvailable() const override;
    void OnLoaded() override;
    void OnActiveChanged(bool active) override;

    bool CanBeClicked(int index) override;
    void OnCellClicked(int index) override;
    void OnCellClickButWasNotAllowed() override;
    void OnCrateOpened(int index) override;
    void PlayCrateOpenedAudio(bool hasReward) override;
    void RefreshGuideHand();
    // Bound to _lootDetailsButton.
    void OpenLootDetailsPopup();

    bool isCrateOpening() const { return _isCrateOpening; }
    bool inputBlocked() const { return _blockInput; }
    bool revealing() const { return _revealRoutine.IsRunning(); }
    // The cell the hint hand points at (null while it has none).
    CrateCell* guideTarget() const { return _guideTarget; }
    const std::vector<CrateCell*>& cells() const { return _cells; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DroneDeliveryTab>& t);

protected:
    void OnDestroy() override;

private:
    std::string Text(const char* key) const;
    bool CanSpendHammer() const;
    int Hammers() const;
    void RefreshTab();
    void RefreshHammerCount();
    void BuildGrid();
    void DestroyGrid();
    void Punch();
    void EndOpening();
    void HideGuideHand();
    void Play(const std::unique_ptr<UI::Core::IUISound>& sound) const;
    void EndReveal();
    Engine::Routine RevealRoutine();
    Engine::Routine MoveCells(const std::vector<Engine::Vector2>& targets, float seconds, Engine::Ease ease);

    std::vector<CrateCell*> _cells;
    bool _isCrateOpening = false;
    bool _blockInput = false;
    Engine::RoutineHandle _revealRoutine;
    CrateCell* _guideTarget = nullptr;
    std::unique_ptr<UI::Core::IUISound> _shuffleSound, _revealSound, _transformSound, _breakSound, _rewardSound,
        _emptySound, _noHammersSound;
    std::shared_ptr<Engine::Tween> _punch;
    Engine::Subscription _countdownFinished;
    Engine::Subscription _lootDetailsClicked;
};

} // namespace Vellgate::LiveOps::Views::Dailies
