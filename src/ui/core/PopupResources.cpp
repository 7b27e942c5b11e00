#include "ui/core/PopupResources.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

const std::vector<std::string>& PopupResources::Properties() {
    static const std::vector<std::string> names = {
        "playersJourneyPopup",
        "seasonPassPopup",
        "seasonPassExpiredPayoutPopup",
        "seasonPassPurchaseTierPopup",
        "infinitePowerupPopup",
        "revivalPopup",
        "pausePopup",
        "playerInfoPopup",
        "settingsPopup",
        "overlayPopup",
        "shopPopup",
        "roomUpgradePopup",
        "notEnoughCurrencyPopup",
        "noVideosPopup",
        "adBackgroundPopup",
        "celebrationPopup",
        "assigneeEvolutionCelebrationPopup",
        "secretPopup",
        "leavePopup",
        "supportPopup",
        "restoredPopup",
        "researchSelectionPopup",
        "unlockSlotPopup",
        "missionDetailsPopup",
        "missionInProgressDetailsPopup",
        "missionAssigneeSelectionPopup",
        "vaultAssigneeSelectionPopup",
        "storyOnboardingPopup",
        "crewBusyPopup",
        "consentPopup",
        "consentDetailsPopup",
        "userFeedbackPopup",
        "playersJourneyChangedPopup",
        "dailiesPopup",
        "droneDeliveryLootPopup",
        "dailySurprisePresentationPopup",
        "dailySurprisePreviewPopup",
        "hideoutRoomInfoPopup",
        "adsDisabledPopup",
        "vaultPurchaseConfirmationPopup",
        "singlePlayerLeaderboardPopup",
        "piggyBankPopup",
        "piggyBankInfoPopup",
        "seasonPassIntroPopup",
        "seasonPassPurchasePremiumPopup",
        "bonusXpWeekendPopup",
        "newUpdatePopup",
        "bonusEventPopup",
        "eventHubPopup",
        "challengeEventPopup",
        "buyEnergyOrChallengeAttemptPopup",
        "bonusEffectStatsPopup",
    };
    return names;
}

PopupResources::PopupResources() : ViewRegistry<PopupBase>(Properties()) {}

void PopupResources::Reflect(Engine::TypeBuilder<PopupResources>& t) { t.Name("PopupResources"); }

} // namespace Vellgate::UI::Core
