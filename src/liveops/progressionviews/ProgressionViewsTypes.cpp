/*
 * Lists the progression views for the engine in two passes: one gives the type registry their
 * reflected descriptions, the other gives the component factory the classes it can create. The
 * second list is the first without four entries: the reward box base, the piggy bank popup
 * element, its state enum and the leaderboard spacer's data. A new view component has to be added
 * to both lists.
 */
#include "liveops/progressionviews/ProgressionViewsTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progressionviews/PiggyBankButton.h"
#include "liveops/progressionviews/PiggyBankInfoPopup.h"
#include "liveops/progressionviews/PiggyBankMainPopup.h"
#include "liveops/progressionviews/PiggyBankModelElement.h"
#include "liveops/progressionviews/PiggyBankPayoutButton.h"
#include "liveops/progressionviews/PiggyBankPopupSlider.h"
#include "liveops/progressionviews/PiggyBankPopupSliderLabel.h"
#include "liveops/progressionviews/PlayersJourneyButton.h"
#include "liveops/progressionviews/PlayersJourneyChangedPopup.h"
#include "liveops/progressionviews/PlayersJourneyChapterHeadline.h"
#include "liveops/progressionviews/PlayersJourneyPopup.h"
#include "liveops/progressionviews/PlayersJourneyPopupRewardSlider.h"
#include "liveops/progressionviews/PlayersJourneyRegularRewardBox.h"
#include "liveops/progressionviews/PlayersJourneyRewardSliderIcon.h"
#include "liveops/progressionviews/PlayersJourneySpecialRewardBox.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardButton.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardEntryDisplay.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardPopup.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardSpacer.h"
#include "liveops/progressionviews/YourHighscoreElement.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::LiveOps::ProgressionViews {

// Names each type explicitly, so a class that is left out here stays unknown to the registry even
// if it has a Reflect method.
void RegisterProgressionViewsTypes(Engine::TypeRegistry& registry) {
    registry.Register<PlayersJourneyRewardSliderIcon>();
    registry.Register<PlayersJourneyRewardSlider>();
    registry.Register<PlayersJourneyPopupRewardSlider>();
    // Registered as a type because the special box names it as its base in Reflect; it isn't in
    // the component list below. It comes before the boxes that follow it.
    registry.Register<PlayersJourneyRewardBoxBase>();
    registry.Register<PlayersJourneyRegularRewardBox>();
    registry.Register<PlayersJourneySpecialRewardBox>();
    registry.Register<PlayersJourneyChapterHeadline>();
    registry.Register<PlayersJourneyPopup>();
    registry.Register<PlayersJourneyButton>();
    registry.Register<PlayersJourneyChangedPopup>();
    using State = PiggyBankPopupElement::PiggyBankState;
    // An enum can't carry a static Reflect method as the classes do, so its description is given
    // here as a lambda. Each name is paired with its enumerator, and a state added to the enum
    // needs its own Value line to be known by name.
    registry.Register<State>([](Engine::TypeBuilder<State>& t) {
        t.Name("Vellgate::LiveOps::ProgressionViews::PiggyBankPopupElement::PiggyBankState")
            .Value("NoPayout", State::NoPayout)
            .Value("AboveMinPayout", State::AboveMinPayout)
            .Value("MaxPayout", State::MaxPayout);
    });
    // Follows its nested state enum, which is registered just above, and like the reward box base
    // is described only as a type.
    registry.Register<PiggyBankPopupElement>();
    registry.Register<PiggyBankPopupSlider>();
    registry.Register<PiggyBankPopupSliderLabel>();
    registry.Register<PiggyBankPayoutButton>();
    registry.Register<PiggyBankModelElement>();
    registry.Register<PiggyBankMainPopup>();
    registry.Register<PiggyBankInfoPopup>();
    registry.Register<PiggyBankButton>();
    // Plain data for the spacer rather than a component, so only the type registry gets it.
    registry.Register<SinglePlayerLeaderboardSpacerData>();
    registry.Register<SinglePlayerLeaderboardSpacer>();
    registry.Register<SinglePlayerLeaderboardEntryDisplay>();
    registry.Register<YourHighscoreElement>();
    registry.Register<SinglePlayerLeaderboardPopup>();
    registry.Register<SinglePlayerLeaderboardButton>();
}

// Holds 21 of the 25 types registered above, in the same order, which makes the two lists easy to
// compare.
void RegisterProgressionViewsComponents(Engine::ComponentFactory& components) {
    components.Register<PlayersJourneyRewardSliderIcon>();
    components.Register<PlayersJourneyRewardSlider>();
    components.Register<PlayersJourneyPopupRewardSlider>();
    components.Register<PlayersJourneyRegularRewardBox>();
    components.Register<PlayersJourneySpecialRewardBox>();
    components.Register<PlayersJourneyChapterHeadline>();
    components.Register<PlayersJourneyPopup>();
    components.Register<PlayersJourneyButton>();
    components.Register<PlayersJourneyChangedPopup>();
    components.Register<PiggyBankPopupSlider>();
    components.Register<PiggyBankPopupSliderLabel>();
    components.Register<PiggyBankPayoutButton>();
    components.Register<PiggyBankModelElement>();
    components.Register<PiggyBankMainPopup>();
    components.Register<PiggyBankInfoPopup>();
    components.Register<PiggyBankButton>();
    components.Register<SinglePlayerLeaderboardSpacer>();
    components.Register<SinglePlayerLeaderboardEntryDisplay>();
    components.Register<YourHighscoreElement>();
    components.Register<SinglePlayerLeaderboardPopup>();
    components.Register<SinglePlayerLeaderboardButton>();
}

} // namespace Vellgate::LiveOps::ProgressionViews
