/*
 * Lists the season pass, bonus weekend and event hub views twice: once for the type registry and
 * once for the component factory. The second list is the first without its three entries that are
 * not components, in the same order. A new view component needs its include and a line in both
 * functions.
 */
#include "liveops/views/LiveOpsViewsTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/views/ActiveEventDisplay.h"
#include "liveops/views/BonusXpWeekendButton.h"
#include "liveops/views/BonusXpWeekendPopup.h"
#include "liveops/views/EventHubButton.h"
#include "liveops/views/EventHubPopup.h"
#include "liveops/views/GoldPassCelebration.h"
#include "liveops/views/PremiumButtonCurrency.h"
#include "liveops/views/PremiumButtonIAP.h"
#include "liveops/views/SeasonBankRewardCell.h"
#include "liveops/views/SeasonBankToolTipText.h"
#include "liveops/views/SeasonPassBonusHeaderElement.h"
#include "liveops/views/SeasonPassButtonClaimState.h"
#include "liveops/views/SeasonPassButtonProgressState.h"
#include "liveops/views/SeasonPassExpiredPayoutPopup.h"
#include "liveops/views/SeasonPassExpiredPayoutPopupCell.h"
#include "liveops/views/SeasonPassFreeRewardCell.h"
#include "liveops/views/SeasonPassIntroPopup.h"
#include "liveops/views/SeasonPassMainScreenButton.h"
#include "liveops/views/SeasonPassPopup.h"
#include "liveops/views/SeasonPassPopupOnboarding.h"
#include "liveops/views/SeasonPassPremiumRewardCell.h"
#include "liveops/views/SeasonPassPurchasePremiumPopup.h"
#include "liveops/views/SeasonPassPurchaseTierPopup.h"
#include "liveops/views/SeasonPassTierCell.h"
#include "liveops/views/SeasonPassTimeFormatter.h"
#include "liveops/views/SeasonPassUpsellContainer.h"
#include "liveops/views/SeasonPassUpsellElement.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "liveops/views/UpcomingEventDisplay.h"

namespace Vellgate::LiveOps::Views {

// Takes every class of the list, components or not. The classes describe their name, base and
// fields in a static Reflect, as GoldPassCelebration does, so a field left out there is not
// described by an entry here.
void RegisterLiveOpsViewsTypes(Engine::TypeRegistry& registry) {
    // This and the time formatter appear in this list only. The views reach the first through
    // static calls such as SeasonPassViewServices::Wallet(), without holding an instance of it.
    registry.Register<SeasonPassViewServices>();
    registry.Register<SeasonPassTimeFormatter>();
    // A plain struct nested in the button, with no Behaviour base, so it has no line in the
    // component list. It needs its own entry as a type because the button's _availableSetup and
    // _unavailableSetup are fields of it.
    registry.Register<PremiumButtonCurrency::ButtonSetup>();
    registry.Register<PremiumButtonCurrency>();
    registry.Register<PremiumButtonIAP>();
    registry.Register<SeasonPassPurchasePremiumPopup>();
    registry.Register<SeasonPassPurchaseTierPopup>();
    registry.Register<SeasonPassIntroPopup>();
    registry.Register<SeasonPassFreeRewardCell>();
    registry.Register<SeasonPassPremiumRewardCell>();
    registry.Register<SeasonBankRewardCell>();
    registry.Register<SeasonBankToolTipText>();
    registry.Register<SeasonPassBonusHeaderElement>();
    registry.Register<SeasonPassTierCell>();
    registry.Register<GoldPassCelebration>();
    registry.Register<BonusXpWeekendPopup>();
    registry.Register<BonusXpWeekendButton>();
    // EventHubPopup has a designer field pointing to each of these two display classes.
    registry.Register<ActiveEventDisplay>();
    registry.Register<UpcomingEventDisplay>();
    registry.Register<EventHubPopup>();
    registry.Register<EventHubButton>();
    registry.Register<SeasonPassPopup>();
    registry.Register<SeasonPassPopupOnboarding>();
    registry.Register<SeasonPassExpiredPayoutPopup>();
    registry.Register<SeasonPassExpiredPayoutPopupCell>();
    registry.Register<SeasonPassMainScreenButton>();
    registry.Register<SeasonPassButtonProgressState>();
    registry.Register<SeasonPassButtonClaimState>();
    registry.Register<SeasonPassUpsellElement>();
    registry.Register<SeasonPassUpsellContainer>();
}

// Takes only classes that can sit on a scene object: 27 of the 30 types above. Keeping the order
// of the first list makes a missing line easy to spot when the two are compared.
void RegisterLiveOpsViewsComponents(Engine::ComponentFactory& components) {
    // The first entry here matches the fourth above; from this point on the lists run in parallel
    // to SeasonPassUpsellContainer.
    components.Register<PremiumButtonCurrency>();
    components.Register<PremiumButtonIAP>();
    components.Register<SeasonPassPurchasePremiumPopup>();
    components.Register<SeasonPassPurchaseTierPopup>();
    components.Register<SeasonPassIntroPopup>();
    components.Register<SeasonPassFreeRewardCell>();
    components.Register<SeasonPassPremiumRewardCell>();
    components.Register<SeasonBankRewardCell>();
    components.Register<SeasonBankToolTipText>();
    components.Register<SeasonPassBonusHeaderElement>();
    components.Register<SeasonPassTierCell>();
    components.Register<GoldPassCelebration>();
    components.Register<BonusXpWeekendPopup>();
    components.Register<BonusXpWeekendButton>();
    components.Register<ActiveEventDisplay>();
    components.Register<UpcomingEventDisplay>();
    components.Register<EventHubPopup>();
    components.Register<EventHubButton>();
    components.Register<SeasonPassPopup>();
    components.Register<SeasonPassPopupOnboarding>();
    components.Register<SeasonPassExpiredPayoutPopup>();
    components.Register<SeasonPassExpiredPayoutPopupCell>();
    components.Register<SeasonPassMainScreenButton>();
    components.Register<SeasonPassButtonProgressState>();
    components.Register<SeasonPassButtonClaimState>();
    components.Register<SeasonPassUpsellElement>();
    components.Register<SeasonPassUpsellContainer>();
}

} // namespace Vellgate::LiveOps::Views
