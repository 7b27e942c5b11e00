#include "liveops/progressionviews/ProgressionViewsTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progressionviews/PlayersJourneyButton.h"
#include "liveops/progressionviews/PlayersJourneyChapterHeadline.h"
#include "liveops/progressionviews/PlayersJourneyPopup.h"
#include "liveops/progressionviews/PlayersJourneyPopupRewardSlider.h"
#include "liveops/progressionviews/PlayersJourneyRegularRewardBox.h"
#include "liveops/progressionviews/PlayersJourneyRewardSliderIcon.h"
#include "liveops/progressionviews/PlayersJourneySpecialRewardBox.h"

namespace Vellgate::LiveOps::ProgressionViews {

void RegisterProgressionViewsTypes(Engine::TypeRegistry& registry) {
    registry.Register<PlayersJourneyRewardSliderIcon>();
    registry.Register<PlayersJourneyRewardSlider>();
    registry.Register<PlayersJourneyPopupRewardSlider>();
    registry.Register<PlayersJourneyRewardBoxBase>();
    registry.Register<PlayersJourneyRegularRewardBox>();
    registry.Register<PlayersJourneySpecialRewardBox>();
    registry.Register<PlayersJourneyChapterHeadline>();
    registry.Register<PlayersJourneyPopup>();
    registry.Register<PlayersJourneyButton>();
}

void RegisterProgressionViewsComponents(Engine::ComponentFactory& components) {
    components.Register<PlayersJourneyRewardSliderIcon>();
    components.Register<PlayersJourneyRewardSlider>();
    components.Register<PlayersJourneyPopupRewardSlider>();
    components.Register<PlayersJourneyRegularRewardBox>();
    components.Register<PlayersJourneySpecialRewardBox>();
    components.Register<PlayersJourneyChapterHeadline>();
    components.Register<PlayersJourneyPopup>();
    components.Register<PlayersJourneyButton>();
}

} // namespace Vellgate::LiveOps::ProgressionViews
