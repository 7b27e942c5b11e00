/*
 * Finds the runner's hand anchors on demand and remembers them through a handle, and points the
 * references of both types at the copies when their objects are cloned. A lookup goes from the
 * runner to its model's effects component, then to the anchors on the same object. A cloned runner
 * starts with nothing remembered, since the copy constructor leaves the handle out, and so looks
 * up its own anchors.
 */
#include "run/character/HackBallCharacter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "rendering/CharacterModelVFX.h"
#include "run/character/Character.h"
#include "run/character/HackBallAnchors.h"

namespace Vellgate::Run::Character {

HackBallAnchors* HackBallCharacter::hackBallAnchors() {
    if (HackBallAnchors* cached = _hackBallAnchors.get()) return cached;
    Rendering::CharacterModelVFX* model = character ? character->modelVFX() : nullptr;
    HackBallAnchors* anchors = model ? model->sceneObject()->GetComponent<HackBallAnchors>() : nullptr;
    // A failed lookup is stored as null, so the next call searches again and can find a model that
    // has arrived since.
    _hackBallAnchors = Engine::Handle<HackBallAnchors>(anchors);
    return anchors;
}

void HackBallCharacter::setHackBallAnchors(HackBallAnchors* anchors) {
    _hackBallAnchors = Engine::Handle<HackBallAnchors>(anchors);
}

void HackBallCharacter::OnCloned(const Engine::CloneMap& map) { character = map.Map(character); }

void HackBallCharacter::Reflect(Engine::TypeBuilder<HackBallCharacter>& t) {
    t.Name("HackBallCharacter").Base<Engine::Behaviour>().Field("_character", &HackBallCharacter::character);
}

void HackBallAnchors::OnCloned(const Engine::CloneMap& map) {
    leftAnchor = map.Map(leftAnchor);
    rightAnchor = map.Map(rightAnchor);
}

void HackBallAnchors::Reflect(Engine::TypeBuilder<HackBallAnchors>& t) {
    t.Name("HackBallAnchors")
        .Base<Engine::Behaviour>()
        .Field("_leftAnchor", &HackBallAnchors::leftAnchor)
        .Field("_rightAnchor", &HackBallAnchors::rightAnchor);
}

} // namespace Vellgate::Run::Character
