/*
 * Copies text resources from one object tree to another in two passes: the first finds a source
 * label, the second fills the labels that lack a font.
 */
#include "ui/core/ViewFonts.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"

#include <vector>

namespace Vellgate::UI::Core {

void ViewFonts::Share(const Engine::SceneObject& owner, Engine::SceneObject& made) {
    std::vector<Engine::Label*> labels;
    owner.GetComponentsInChildren(labels, true);
    const Engine::Label* source = nullptr;
    for (const Engine::Label* label : labels)
        if (label->font()) {
            source = label;
            break;
        }
    if (!source) return;
    // source points at the label itself, not into the list, so it outlives this clear.
    labels.clear();
    made.GetComponentsInChildren(labels, true);
    for (Engine::Label* label : labels) {
        // A label with its own font also keeps its sheets untouched, even empty ones.
        if (label->font()) continue;
        label->setFont(source->font());
        if (!label->styleSheet()) label->setStyleSheet(source->styleSheet());
        if (!label->spriteSheet()) label->setSpriteSheet(source->spriteSheet());
    }
}

} // namespace Vellgate::UI::Core
