/*
 * Fills both labels and plays the sound each time the slide-in is about to show.
 */
#include "ui/menu/DailyGoalCompletedSlideIn.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"

namespace Vellgate::UI::Menu {

void DailyGoalCompletedSlideIn::Showing() {
    _title.SetLabel(&strings());
    _description.SetLabel(&strings());
    _audioInstance.Play(_audioDefinition);
}

// The two localizations are members held by value, so the call must be passed on to each for its
// own references to be mapped to the clone.
void DailyGoalCompletedSlideIn::OnCloned(const Engine::CloneMap& map) {
    SlideIn::OnCloned(map);
    _title.OnCloned(map);
    _description.OnCloned(map);
}

void DailyGoalCompletedSlideIn::Reflect(Engine::TypeBuilder<DailyGoalCompletedSlideIn>& t) {
    t.Name("DailyGoalCompletedSlideIn")
        .Base<Core::SlideInBase>()
        .Field("_title", &DailyGoalCompletedSlideIn::_title)
        .Field("_description", &DailyGoalCompletedSlideIn::_description)
        .Field("_audioDefinition", &DailyGoalCompletedSlideIn::_audioDefinition);
}

} // namespace Vellgate::UI::Menu
