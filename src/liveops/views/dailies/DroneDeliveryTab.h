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

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "liveops/views/dailies/CrateCell.h"
#include "localization/StringIDKey.h"
#include "ui/core/TabPage.h"

#include <memory>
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
    // Bound to _lootDetailsButton.
    void OpenLootDetailsPopup();

    bool isCrateOpening() const { return _isCrateOpening; }
    const std::vector<CrateCell*>& cells() const { return _cells; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DroneDeliveryTab>& t);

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

    std::vector<CrateCell*> _cells;
    bool _isCrateOpening = false;
    std::shared_ptr<Engine::Tween> _punch;
    Engine::Subscription _countdownFinished;
    Engine::Subscription _lootDetailsClicked;
};

} // namespace Vellgate::LiveOps::Views::Dailies
