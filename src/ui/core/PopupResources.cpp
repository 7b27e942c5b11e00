/*
 * Declares the popup names of the registry and ties each name to the member for that popup. Three
 * parallel lists carry this: Properties gives the names to the ViewRegistry base, the constructor
 * pairs each name with its field, and Reflect exposes the same fields under their member names.
 * All three must be changed together when a popup is added, renamed or removed, since they are
 * linked only by matching names and nothing here compares them.
 */
#include "ui/core/PopupResources.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

// The names lack the leading underscore of the members: pausePopup here is _pausePopup as a field.
// The constructor calls this in its base initialiser, before the members of PopupResources exist,
// so the list must not depend on an instance.
const std::vector<std::string>& PopupResources::Properties() {
    // Built on the first call and shared by later ones, so constructing a second PopupResources
    // does not build the list again. As a local static it is filled whenever it is first asked
    // for, even during the start-up of another global, and C++ lets only one thread do that first
    // initialisation.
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
    // Callers get a reference to the one list, const because a change would show up for everyone
    // who reads it.
    return names;
}

// The base gets the full list of names before the body runs, so each name used below is already in
// what the base was given. The members are constructed between the two, which is why the fields
// are handed over in the body and not in the base initialiser. A new popup needs its name in
// Properties as well as a call here.
PopupResources::PopupResources() : ViewRegistry<PopupBase>(Properties()) {
    // The compiler checks that the field exists but not that the string fits it, so a mistyped
    // name still builds. Each call keeps the name equal to the member without its underscore, as
    // with playersJourneyPopup and _playersJourneyPopup.
    UseField("playersJourneyPopup", _playersJourneyPopup);
    UseField("seasonPassPopup", _seasonPassPopup);
    UseField("seasonPassExpiredPayoutPopup", _seasonPassExpiredPayoutPopup);
    UseField("seasonPassPurchaseTierPopup", _seasonPassPurchaseTierPopup);
    UseField("infinitePowerupPopup", _infinitePowerupPopup);
    UseField("revivalPopup", _revivalPopup);
    UseField("pausePopup", _pausePopup);
    UseField("playerInfoPopup", _playerInfoPopup);
    UseField("settingsPopup", _settingsPopup);
    UseField("overlayPopup", _overlayPopup);
    UseField("shopPopup", _shopPopup);
    UseField("roomUpgradePopup", _roomUpgradePopup);
    UseField("notEnoughCurrencyPopup", _notEnoughCurrencyPopup);
    UseField("noVideosPopup", _noVideosPopup);
    UseField("adBackgroundPopup", _adBackgroundPopup);
    UseField("celebrationPopup", _celebrationPopup);
    UseField("assigneeEvolutionCelebrationPopup", _assigneeEvolutionCelebrationPopup);
    UseField("secretPopup", _secretPopup);
    UseField("leavePopup", _leavePopup);
    UseField("supportPopup", _supportPopup);
    UseField("restoredPopup", _restoredPopup);
    UseField("researchSelectionPopup", _researchSelectionPopup);
    UseField("unlockSlotPopup", _unlockSlotPopup);
    UseField("missionDetailsPopup", _missionDetailsPopup);
    UseField("missionInProgressDetailsPopup", _missionInProgressDetailsPopup);
    UseField("missionAssigneeSelectionPopup", _missionAssigneeSelectionPopup);
    UseField("vaultAssigneeSelectionPopup", _vaultAssigneeSelectionPopup);
    UseField("storyOnboardingPopup", _storyOnboardingPopup);
    UseField("crewBusyPopup", _crewBusyPopup);
    UseField("consentPopup", _consentPopup);
    UseField("consentDetailsPopup", _consentDetailsPopup);
    UseField("userFeedbackPopup", _userFeedbackPopup);
    // A separate entry from playersJourneyPopup, with its own field. Other names share a beginning
    // too, such as consentPopup and consentDetailsPopup, so compare the whole name when editing.
    UseField("playersJourneyChangedPopup", _playersJourneyChangedPopup);
    UseField("dailiesPopup", _dailiesPopup);
    UseField("droneDeliveryLootPopup", _droneDeliveryLootPopup);
    UseField("dailySurprisePresentationPopup", _dailySurprisePresentationPopup);
    UseField("dailySurprisePreviewPopup", _dailySurprisePreviewPopup);
    UseField("hideoutRoomInfoPopup", _hideoutRoomInfoPopup);
    UseField("adsDisabledPopup", _adsDisabledPopup);
    UseField("vaultPurchaseConfirmationPopup", _vaultPurchaseConfirmationPopup);
    UseField("singlePlayerLeaderboardPopup", _singlePlayerLeaderboardPopup);
    UseField("piggyBankPopup", _piggyBankPopup);
    UseField("piggyBankInfoPopup", _piggyBankInfoPopup);
    UseField("seasonPassIntroPopup", _seasonPassIntroPopup);
    UseField("seasonPassPurchasePremiumPopup", _seasonPassPurchasePremiumPopup);
    UseField("bonusXpWeekendPopup", _bonusXpWeekendPopup);
    UseField("newUpdatePopup", _newUpdatePopup);
    UseField("bonusEventPopup", _bonusEventPopup);
    UseField("eventHubPopup", _eventHubPopup);
    UseField("challengeEventPopup", _challengeEventPopup);
    UseField("buyEnergyOrChallengeAttemptPopup", _buyEnergyOrChallengeAttemptPopup);
    // Last of 52 calls, for the 52 names in Properties, in the same order; equal counts and order
    // make a missing pair easy to spot.
    UseField("bonusEffectStatsPopup", _bonusEffectStatsPopup);
}

// Exposes the fields to reflection under their member names, underscore included, so _pausePopup
// here and pausePopup in the registry mean the same popup. Renaming a member forces a change to
// its pointer, but its string can be left or altered and still compile, which keeps or changes the
// reflected name. A field left out here can still be paired in the constructor, yet it is not
// registered with reflection.
void PopupResources::Reflect(Engine::TypeBuilder<PopupResources>& t) {
    // The chain has no Base call, so it does not name ViewRegistry to reflection; it registers the
    // 52 fields alone.
    t.Name("PopupResources")
        .Field("_playersJourneyPopup", &PopupResources::_playersJourneyPopup)
        .Field("_seasonPassPopup", &PopupResources::_seasonPassPopup)
        .Field("_seasonPassExpiredPayoutPopup", &PopupResources::_seasonPassExpiredPayoutPopup)
        .Field("_seasonPassPurchaseTierPopup", &PopupResources::_seasonPassPurchaseTierPopup)
        .Field("_infinitePowerupPopup", &PopupResources::_infinitePowerupPopup)
        .Field("_revivalPopup", &PopupResources::_revivalPopup)
        .Field("_pausePopup", &PopupResources::_pausePopup)
        .Field("_playerInfoPopup", &PopupResources::_playerInfoPopup)
        .Field("_settingsPopup", &PopupResources::_settingsPopup)
        .Field("_overlayPopup", &PopupResources::_overlayPopup)
        .Field("_shopPopup", &PopupResources::_shopPopup)
        .Field("_roomUpgradePopup", &PopupResources::_roomUpgradePopup)
        .Field("_notEnoughCurrencyPopup", &PopupResources::_notEnoughCurrencyPopup)
        .Field("_noVideosPopup", &PopupResources::_noVideosPopup)
        .Field("_adBackgroundPopup", &PopupResources::_adBackgroundPopup)
        .Field("_celebrationPopup", &PopupResources::_celebrationPopup)
        .Field("_assigneeEvolutionCelebrationPopup", &PopupResources::_assigneeEvolutionCelebrationPopup)
        .Field("_secretPopup", &PopupResources::_secretPopup)
        .Field("_leavePopup", &PopupResources::_leavePopup)
        .Field("_supportPopup", &PopupResources::_supportPopup)
        .Field("_restoredPopup", &PopupResources::_restoredPopup)
        .Field("_researchSelectionPopup", &PopupResources::_researchSelectionPopup)
        .Field("_unlockSlotPopup", &PopupResources::_unlockSlotPopup)
        .Field("_missionDetailsPopup", &PopupResources::_missionDetailsPopup)
        .Field("_missionInProgressDetailsPopup", &PopupResources::_missionInProgressDetailsPopup)
        .Field("_missionAssigneeSelectionPopup", &PopupResources::_missionAssigneeSelectionPopup)
        .Field("_vaultAssigneeSelectionPopup", &PopupResources::_vaultAssigneeSelectionPopup)
        .Field("_storyOnboardingPopup", &PopupResources::_storyOnboardingPopup)
        .Field("_crewBusyPopup", &PopupResources::_crewBusyPopup)
        .Field("_consentPopup", &PopupResources::_consentPopup)
        .Field("_consentDetailsPopup", &PopupResources::_consentDetailsPopup)
        .Field("_userFeedbackPopup", &PopupResources::_userFeedbackPopup)
        .Field("_playersJourneyChangedPopup", &PopupResources::_playersJourneyChangedPopup)
        .Field("_dailiesPopup", &PopupResources::_dailiesPopup)
        .Field("_droneDeliveryLootPopup", &PopupResources::_droneDeliveryLootPopup)
        .Field("_dailySurprisePresentationPopup", &PopupResources::_dailySurprisePresentationPopup)
        .Field("_dailySurprisePreviewPopup", &PopupResources::_dailySurprisePreviewPopup)
        .Field("_hideoutRoomInfoPopup", &PopupResources::_hideoutRoomInfoPopup)
        .Field("_adsDisabledPopup", &PopupResources::_adsDisabledPopup)
        .Field("_vaultPurchaseConfirmationPopup", &PopupResources::_vaultPurchaseConfirmationPopup)
        .Field("_singlePlayerLeaderboardPopup", &PopupResources::_singlePlayerLeaderboardPopup)
        .Field("_piggyBankPopup", &PopupResources::_piggyBankPopup)
        .Field("_piggyBankInfoPopup", &PopupResources::_piggyBankInfoPopup)
        .Field("_seasonPassIntroPopup", &PopupResources::_seasonPassIntroPopup)
        .Field("_seasonPassPurchasePremiumPopup", &PopupResources::_seasonPassPurchasePremiumPopup)
        .Field("_bonusXpWeekendPopup", &PopupResources::_bonusXpWeekendPopup)
        .Field("_newUpdatePopup", &PopupResources::_newUpdatePopup)
        .Field("_bonusEventPopup", &PopupResources::_bonusEventPopup)
        .Field("_eventHubPopup", &PopupResources::_eventHubPopup)
        .Field("_challengeEventPopup", &PopupResources::_challengeEventPopup)
        .Field("_buyEnergyOrChallengeAttemptPopup", &PopupResources::_buyEnergyOrChallengeAttemptPopup)
        .Field("_bonusEffectStatsPopup", &PopupResources::_bonusEffectStatsPopup);
}

} // namespace Vellgate::UI::Core
