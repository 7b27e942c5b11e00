/*
 * Pairs view classes with the registry properties that hold their templates, and reports templates
 * whose view does not fit. Three overloads hold the pairs, one for each kind of registry: screens,
 * popups and slide-ins. Two paths share them. At start-up the UIResources overload binds the
 * loaded registries and throws one error that gathers the mismatches. The content check instead
 * loads the registry assets found in the database and returns the mismatches as a list. On both
 * paths binding comes before the mismatch query, since the query needs the expected classes.
 */
#include "app/root/ViewClasses.h"

#include "debug/BonusEffectStatsPopup.h"
#include "debug/NewUpdatePopup.h"
#include "debug/OverlayPopup.h"
#include "debug/PlayerInfoPopup.h"
#include "debug/SecretPopup.h"
#include "debug/SettingsPopup.h"
#include "debug/SupportPopup.h"
#include "debug/UserFeedbackPopup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "liveops/progressionviews/PiggyBankInfoPopup.h"
#include "liveops/progressionviews/PiggyBankMainPopup.h"
#include "liveops/progressionviews/PlayersJourneyChangedPopup.h"
#include "liveops/progressionviews/PlayersJourneyPopup.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardPopup.h"
#include "liveops/views/BonusXpWeekendPopup.h"
#include "liveops/views/EventHubPopup.h"
#include "liveops/views/SeasonPassExpiredPayoutPopup.h"
#include "liveops/views/SeasonPassIntroPopup.h"
#include "liveops/views/SeasonPassPopup.h"
#include "liveops/views/SeasonPassPurchasePremiumPopup.h"
#include "liveops/views/SeasonPassPurchaseTierPopup.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "liveops/views/dailies/DailySurprisePresentationPopup.h"
#include "liveops/views/dailies/DailySurprisePreviewPopup.h"
#include "liveops/views/dailies/DroneDeliveryLootPopup.h"
#include "onboarding/StoryOnboardingPopup.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/services/ItemsRestoredPopup.h"
#include "shop/ATTScreen.h"
#include "shop/AdBackgroundPopup.h"
#include "shop/AdsDisabledPopup.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentDetailsPopup.h"
#include "shop/ConsentPopup.h"
#include "shop/ConsentScreen.h"
#include "shop/NoVideosPopup.h"
#include "shop/NotEnoughCurrencyPopup.h"
#include "shop/views/ShopPopup.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/SlideInResources.h"
#include "ui/core/UIResources.h"
#include "ui/menu/BonusEventCompletedSlideIn.h"
#include "ui/menu/DailyGoalCompletedSlideIn.h"
#include "ui/menu/DebugSlideIn.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/MessageSlideIn.h"
#include "ui/menu/PiggyBankNoticeSlideIn.h"
#include "ui/menu/PurchaseFailedSlidein.h"
#include "ui/menu/RobotAddedSlideIn.h"
#include "ui/menu/RoomUpgradePopup.h"
#include "ui/menu/TalentPointSlideIn.h"
#include "ui/menu/challenges/BonusEventPopup.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"
#include "ui/menu/challenges/ChallengeEventPopup.h"
#include "ui/menu/hideout/HideoutRoomInfoPopup.h"
#include "ui/menu/missions/CrewBusyPopup.h"
#include "ui/menu/missions/MissionAssigneeSelectionPopup.h"
#include "ui/menu/missions/MissionDetailsPopup.h"
#include "ui/menu/missions/MissionInProgressDetailsPopup.h"
#include "ui/menu/missions/MissionScreen.h"
#include "ui/menu/research/ResearchScreen.h"
#include "ui/menu/research/ResearchSelectionPopup.h"
#include "ui/menu/robots/AssigneeEvolutionCelebrationPopup.h"
#include "ui/menu/robots/RobotScreen.h"
#include "ui/menu/vaults/VaultPurchaseConfirmationPopup.h"
#include "ui/menu/vaults/VaultScreen.h"
#include "ui/menu/workshop/InfinitePowerupPopup.h"
#include "ui/menu/workshop/WorkshopScreen.h"
#include "ui/run/ChallengeIntroScreen.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/LeavePopup.h"
#include "ui/run/PausePopup.h"
#include "ui/run/RevivalPopup.h"
#include "ui/run/challenges/ChallengeGameOverScreen.h"
#include "ui/run/challenges/GoldRushIngameScreen.h"
#include "ui/run/challenges/HackBallIngameScreen.h"
#include "ui/run/challenges/TimeTrialInGameScreen.h"

#include <exception>
#include <string>

namespace Vellgate::App::Root {

// A new screen needs its header included above and one line here. The string has to be the
// registry property's name, and the compiler cannot check it.
void BindViewClasses(UI::Core::ScreenResources& screens) {
    // Property names do not follow from class names by a rule: GameOverScreen goes with
    // "gameOver", while ChallengeIntroScreen keeps its suffix in "challengeIntroScreen". Copy the
    // name from the registry rather than derive it.
    screens.Bind<UI::Run::GameOverScreen>("gameOver");
    screens.Bind<UI::Run::ChallengeIntroScreen>("challengeIntroScreen");
    screens.Bind<UI::Run::Challenges::ChallengeGameOverScreen>("challengeGameOver");
    screens.Bind<UI::Run::Challenges::TimeTrialInGameScreen>("timeTrialInGame");
    screens.Bind<UI::Run::Challenges::GoldRushIngameScreen>("goldRushIngame");
    screens.Bind<UI::Run::Challenges::HackBallIngameScreen>("hackBallIngameScreen");
    // The plain IngameScreen belongs to the normal run; the challenge modes above have in-game
    // screens of their own.
    screens.Bind<UI::Run::IngameScreen>("normalRunIngame");
    screens.Bind<UI::Menu::MainScreen>("main");
    screens.Bind<Shop::AgeGateScreen>("ageGateScreen");
    screens.Bind<Shop::ConsentScreen>("consentScreen");
    screens.Bind<Shop::ATTScreen>("attScreen");
    screens.Bind<UI::Menu::Missions::MissionScreen>("mission");
    screens.Bind<UI::Menu::Robots::RobotScreen>("robot");
    screens.Bind<UI::Menu::Workshop::WorkshopScreen>("workshop");
    screens.Bind<UI::Menu::Vaults::VaultScreen>("vault");
    screens.Bind<UI::Menu::Research::ResearchScreen>("research");
}

// Works as the screens' overload does, for the popup registry. Which overload runs is decided by
// the argument's type, so a popup bound in the wrong function would go to the wrong registry.
void BindViewClasses(UI::Core::PopupResources& popups) {
    popups.Bind<UI::Run::RevivalPopup>("revivalPopup");
    popups.Bind<Onboarding::CelebrationPopup>("celebrationPopup");
    popups.Bind<UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup>("buyEnergyOrChallengeAttemptPopup");
    popups.Bind<LiveOps::Views::BonusXpWeekendPopup>("bonusXpWeekendPopup");
    popups.Bind<LiveOps::Views::Dailies::DailiesPopup>("dailiesPopup");
    popups.Bind<LiveOps::ProgressionViews::PlayersJourneyPopup>("playersJourneyPopup");
    popups.Bind<LiveOps::ProgressionViews::PlayersJourneyChangedPopup>("playersJourneyChangedPopup");
    popups.Bind<LiveOps::ProgressionViews::PiggyBankMainPopup>("piggyBankPopup");
    popups.Bind<LiveOps::ProgressionViews::PiggyBankInfoPopup>("piggyBankInfoPopup");
    popups.Bind<LiveOps::ProgressionViews::SinglePlayerLeaderboardPopup>("singlePlayerLeaderboardPopup");
    popups.Bind<Shop::NotEnoughCurrencyPopup>("notEnoughCurrencyPopup");
    popups.Bind<Shop::ShopPopup>("shopPopup");
    popups.Bind<Shop::AdBackgroundPopup>("adBackgroundPopup");
    popups.Bind<Shop::NoVideosPopup>("noVideosPopup");
    popups.Bind<Shop::AdsDisabledPopup>("adsDisabledPopup");
    // The property name is shorter than the class name here, so a search for "itemsRestoredPopup"
    // does not find this line.
    popups.Bind<Online::ItemsRestoredPopup>("restoredPopup");
    popups.Bind<LiveOps::Views::Dailies::DailySurprisePresentationPopup>("dailySurprisePresentationPopup");
    popups.Bind<LiveOps::Views::Dailies::DailySurprisePreviewPopup>("dailySurprisePreviewPopup");
    popups.Bind<Shop::ConsentPopup>("consentPopup");
    popups.Bind<Shop::ConsentDetailsPopup>("consentDetailsPopup");
    popups.Bind<UI::Run::LeavePopup>("leavePopup");
    // The classes from the Debug namespace are bound without any build condition. The settings and
    // support popups are among them, so the namespace does not mean that a view is left out of
    // some builds.
    popups.Bind<Debug::OverlayPopup>("overlayPopup");
    popups.Bind<UI::Menu::RoomUpgradePopup>("roomUpgradePopup");
    // The namespace is HideoutMenu although the header lies in the hideout folder.
    popups.Bind<UI::Menu::HideoutMenu::HideoutRoomInfoPopup>("hideoutRoomInfoPopup");
    popups.Bind<UI::Run::PausePopup>("pausePopup");
    popups.Bind<Debug::SettingsPopup>("settingsPopup");
    popups.Bind<Debug::SecretPopup>("secretPopup");
    popups.Bind<Debug::PlayerInfoPopup>("playerInfoPopup");
    popups.Bind<Debug::SupportPopup>("supportPopup");
    popups.Bind<Debug::UserFeedbackPopup>("userFeedbackPopup");
    popups.Bind<Debug::NewUpdatePopup>("newUpdatePopup");
    popups.Bind<Debug::BonusEffectStatsPopup>("bonusEffectStatsPopup");
    popups.Bind<UI::Menu::Missions::MissionDetailsPopup>("missionDetailsPopup");
    popups.Bind<UI::Menu::Missions::MissionAssigneeSelectionPopup>("missionAssigneeSelectionPopup");
    popups.Bind<UI::Menu::Missions::CrewBusyPopup>("crewBusyPopup");
    popups.Bind<UI::Menu::Missions::MissionInProgressDetailsPopup>("missionInProgressDetailsPopup");
    popups.Bind<UI::Menu::Workshop::InfinitePowerupPopup>("infinitePowerupPopup");
    popups.Bind<UI::Menu::Vaults::VaultPurchaseConfirmationPopup>("vaultPurchaseConfirmationPopup");
    popups.Bind<UI::Menu::Research::ResearchSelectionPopup>("researchSelectionPopup");
    popups.Bind<LiveOps::Views::SeasonPassPurchasePremiumPopup>("seasonPassPurchasePremiumPopup");
    popups.Bind<LiveOps::Views::SeasonPassPurchaseTierPopup>("seasonPassPurchaseTierPopup");
    popups.Bind<LiveOps::Views::SeasonPassIntroPopup>("seasonPassIntroPopup");
    popups.Bind<LiveOps::Views::SeasonPassPopup>("seasonPassPopup");
    popups.Bind<LiveOps::Views::SeasonPassExpiredPayoutPopup>("seasonPassExpiredPayoutPopup");
    popups.Bind<UI::Menu::Challenges::ChallengeEventPopup>("challengeEventPopup");
    // The name comes from a constant of the popup class, so a renamed property is changed there
    // and not here.
    popups.Bind<Onboarding::StoryOnboardingPopup>(Onboarding::StoryOnboardingPopup::RegistryName);
    popups.Bind<UI::Menu::Robots::AssigneeEvolutionCelebrationPopup>("assigneeEvolutionCelebrationPopup");
    popups.Bind<LiveOps::Views::EventHubPopup>("eventHubPopup");
    popups.Bind<LiveOps::Views::Dailies::DroneDeliveryLootPopup>("droneDeliveryLootPopup");
    // Here too the class supplies the property name, through PopupProperty.
    popups.Bind<UI::Menu::Challenges::BonusEventPopup>(UI::Menu::Challenges::BonusEventPopup::PopupProperty);
}

// The same pairing for the slide-in registry.
void BindViewClasses(UI::Core::SlideInResources& slideIns) {
    slideIns.Bind<UI::Menu::TalentPointSlideIn>("talentPointSlideIn");
    slideIns.Bind<UI::Menu::DebugSlideIn>("debugSlideIn");
    // The property carries the extra word "Reward", which the class name lacks.
    slideIns.Bind<UI::Menu::RobotAddedSlideIn>("robotAddedRewardSlideIn");
    // The class spells "Slidein" with a small i and the property "SlideIn" with a capital one.
    // Both spellings are needed as they stand, because the string is matched apart from the class
    // name.
    slideIns.Bind<UI::Menu::PurchaseFailedSlidein>("purchaseFailedSlideIn");
    slideIns.Bind<UI::Menu::DailyGoalCompletedSlideIn>("dailyGoalCompletedSlideIn");
    slideIns.Bind<UI::Menu::MessageSlideIn>("messageSlideIn");
    slideIns.Bind<UI::Menu::PiggyBankNoticeSlideIn>("piggyBankNoticeSlideIn");
    slideIns.Bind<UI::Menu::BonusEventCompletedSlideIn>("bonusEventCompletedSlideIn");
}

namespace {
// Binds one registry and appends its mismatches to a text shared by the three calls. TRegistry
// selects the BindViewClasses overload at compile time, so a registry type without an overload
// does not build.
template <class TRegistry>
void Collect(TRegistry* registry, const char* name, std::string& problems) {
    // UI resources that lack this registry are accepted: nothing is bound and no problem is noted.
    if (!registry) return;
    BindViewClasses(*registry);
    // The separator is written only when the text already holds something. A problem A from the
    // screens followed by B from the popups gives "ScreenResources: A; PopupResources: B".
    for (const std::string& problem : registry->MismatchedTemplates())
        problems += (problems.empty() ? "" : "; ") + std::string(name) + ": " + problem;
}

// Does for the registry assets of one type in the database what Collect does for a single loaded
// registry, but keeps each mismatch as its own entry. The type is given twice: the string finds
// the asset paths and TRegistry is the class they are loaded as, so the two must name the same
// registry.
template <class TRegistry>
void CheckAll(Engine::AssetDatabase& database, const char* type, std::vector<Engine::ContentProblem>& problems) {
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, type)) {
        std::shared_ptr<TRegistry> registry;
        // The try covers the load alone. An exception from binding or from the mismatch query is
        // not swallowed and ends the whole check.
        try {
            registry = database.Load<TRegistry>(path);
        } catch (const std::exception&) {
            continue; // broken content is the content check's own problem
        }
        BindViewClasses(*registry);
        // Problems are reported by file, so the asset path is translated back to the file it came
        // from, with forward slashes on each platform.
        const std::string file = database.FileFor(path).generic_string();
        // The file goes into the entry twice, once as its own field and once at the head of the
        // message, so the message can be read alone. One registry can add several entries.
        for (const std::string& problem : registry->MismatchedTemplates())
            problems.push_back({file, file + ": " + problem});
    }
}
} // namespace

// Handles the three registries before it decides, so a single error names the mismatches of all of
// them and they can be corrected in one go.
void BindViewClasses(UI::Core::UIResources& resources) {
    std::string problems;
    Collect(resources.screens, "ScreenResources", problems);
    Collect(resources.popups, "PopupResources", problems);
    Collect(resources.slideIns, "SlideInResources", problems);
    // The bindings have been made by the time this throws, and they are not undone here. A caller
    // that catches the error holds registries that are bound but have unfitting templates.
    if (!problems.empty())
        throw Engine::InvalidDataError("The UI resources' views are not their properties' classes: " + problems);
}

// Unlike the UIResources overload, this returns mismatches instead of throwing them, and it looks
// at the registry assets in the database rather than at the ones the UI resources point to. An
// empty list means that no mismatch was found in the registries that could be loaded.
std::vector<Engine::ContentProblem> CheckViewClasses(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    // The order of these calls sets the order of the list: screens, then popups, then slide-ins.
    CheckAll<UI::Core::ScreenResources>(database, "ScreenResources", problems);
    CheckAll<UI::Core::PopupResources>(database, "PopupResources", problems);
    CheckAll<UI::Core::SlideInResources>(database, "SlideInResources", problems);
    return problems;
}

} // namespace Vellgate::App::Root
