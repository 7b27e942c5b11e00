#pragma once
// The popup registry: one template per view, read by property name in
// declaration order (see ViewRegistry). A data asset: the designer's
// templates are its fields ("_" + the property), each used once, when
// its view is made under the UI root. Owners bind their view classes to
// their properties.

#include "ui/core/PopupBase.h"
#include "ui/core/ViewRegistry.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class PopupResources : public ViewRegistry<PopupBase> {
public:
    PopupResources();
    // The rows refer to this object's own template fields.
    PopupResources(const PopupResources&) = delete;
    PopupResources& operator=(const PopupResources&) = delete;

    // The designer's templates, one a property ("_" + its name), each
    // emptied once its view is made.
    PopupBase* _playersJourneyPopup = nullptr;
    PopupBase* _seasonPassPopup = nullptr;
    PopupBase* _seasonPassExpiredPayoutPopup = nullptr;
    PopupBase* _seasonPassPurchaseTierPopup = nullptr;
    PopupBase* _infinitePowerupPopup = nullptr;
    PopupBase* _revivalPopup = nullptr;
    PopupBase* _pausePopup = nullptr;
    PopupBase* _playerInfoPopup = nullptr;
    PopupBase* _settingsPopup = nullptr;
    PopupBase* _overlayPopup = nullptr;
    PopupBase* _shopPopup = nullptr;
    PopupBase* _roomUpgradePopup = nullptr;
    PopupBase* _notEnoughCurrencyPopup = nullptr;
    PopupBase* _noVideosPopup = nullptr;
    PopupBase* _adBackgroundPopup = nullptr;
    PopupBase* _celebrationPopup = nullptr;
    PopupBase* _assigneeEvolutionCelebrationPopup = nullptr;
    PopupBase* _secretPopup = nullptr;
    PopupBase* _leavePopup = nullptr;
    PopupBase* _supportPopup = nullptr;
    PopupBase* _restoredPopup = nullptr;
    PopupBase* _researchSelectionPopup = nullptr;
    PopupBase* _unlockSlotPopup = nullptr;
    PopupBase* _missionDetailsPopup = nullptr;
    PopupBase* _missionInProgressDetailsPopup = nullptr;
    PopupBase* _missionAssigneeSelectionPopup = nullptr;
    PopupBase* _vaultAssigneeSelectionPopup = nullptr;
    PopupBase* _storyOnboardingPopup = nullptr;
    PopupBase* _crewBusyPopup = nullptr;
    PopupBase* _consentPopup = nullptr;
    PopupBase* _consentDetailsPopup = nullptr;
    PopupBase* _userFeedbackPopup = nullptr;
    PopupBase* _playersJourneyChangedPopup = nullptr;
    PopupBase* _dailiesPopup = nullptr;
    PopupBase* _droneDeliveryLootPopup = nullptr;
    PopupBase* _dailySurprisePresentationPopup = nullptr;
    PopupBase* _dailySurprisePreviewPopup = nullptr;
    PopupBase* _hideoutRoomInfoPopup = nullptr;
    PopupBase* _adsDisabledPopup = nullptr;
    PopupBase* _vaultPurchaseConfirmationPopup = nullptr;
    PopupBase* _singlePlayerLeaderboardPopup = nullptr;
    PopupBase* _piggyBankPopup = nullptr;
    PopupBase* _piggyBankInfoPopup = nullptr;
    PopupBase* _seasonPassIntroPopup = nullptr;
    PopupBase* _seasonPassPurchasePremiumPopup = nullptr;
    PopupBase* _bonusXpWeekendPopup = nullptr;
    PopupBase* _newUpdatePopup = nullptr;
    PopupBase* _bonusEventPopup = nullptr;
    PopupBase* _eventHubPopup = nullptr;
    PopupBase* _challengeEventPopup = nullptr;
    PopupBase* _buyEnergyOrChallengeAttemptPopup = nullptr;
    PopupBase* _bonusEffectStatsPopup = nullptr;

    static const std::vector<std::string>& Properties();
    static void Reflect(Engine::TypeBuilder<PopupResources>& t);
};

} // namespace Vellgate::UI::Core
