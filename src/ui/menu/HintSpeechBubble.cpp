/*
 * Holds the part of the bubbles that does not depend on the payload type: closing, and access to
 * the strings and the speech-bubble system.
 */
#include "ui/menu/HintSpeechBubble.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::UI::Menu {

void HintSpeechBubble::Hide() {
    // Comes before the destroy, so an override can still use the bubble's object.
    Hiding();
    Engine::Object::Destroy(sceneObject());
}

Localization::IStrings& HintSpeechBubble::strings() { return Core::View::strings(); }

HintSpeechBubbleSystem& HintSpeechBubble::speechBubbleSystem() {
    // The service lives with the services; the bubble only borrows it.
    return *Core::ViewServices::Get<HintSpeechBubbleSystem>();
}

void HintSpeechBubble::Reflect(Engine::TypeBuilder<HintSpeechBubble>& t) {
    t.Name("HintSpeechBubble").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Menu
