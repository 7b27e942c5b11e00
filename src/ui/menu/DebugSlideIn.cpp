/*
 * Copies the payload's texts into the labels and plays the sound on each show; a label that is not
 * set is skipped.
 */
#include "ui/menu/DebugSlideIn.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"

namespace Vellgate::UI::Menu {

void DebugSlideIn::Showing() {
    if (_title) _title->setText(payload().titleText);
    if (_description) _description->setText(payload().descriptionText);
    _audioInstance.Play(_audioDefinition);
}

// Both labels are plain pointers, which would still point into the template if they were not
// mapped to the clone's objects.
void DebugSlideIn::OnCloned(const Engine::CloneMap& map) {
    SlideInOf::OnCloned(map);
    _title = map.Map(_title);
    _description = map.Map(_description);
}

void DebugSlideIn::Reflect(Engine::TypeBuilder<DebugSlideIn>& t) {
    t.Name("DebugSlideIn")
        .Base<Core::SlideInBase>()
        .Field("_title", &DebugSlideIn::_title)
        .Field("_description", &DebugSlideIn::_description)
        .Field("_audioDefinition", &DebugSlideIn::_audioDefinition);
}

} // namespace Vellgate::UI::Menu
