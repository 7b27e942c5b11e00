/*
 * Turns the runner's entry into a volume into a fade of the sky plate. An object counts as the
 * runner when it carries an ITrackRunner component.
 */
#include "rendering/SkyplateTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/ITrackRunner.h"
#include "rendering/Skyplate.h"

namespace Vellgate::Rendering {

void SkyplateTrigger::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject* object = other.sceneObject();
    if (!object || !object->GetComponent<Vellgate::Level::ITrackRunner>()) return;
    // Looked up on each entry, so a plate initialised after this trigger was loaded is still
    // found.
    Skyplate* plate = Skyplate::instance();
    if (!plate) return;
    if (_skyplateState) plate->Enable(_fadeTime);
    else plate->Disable(_fadeTime);
}

void SkyplateTrigger::Reflect(Engine::TypeBuilder<SkyplateTrigger>& t) {
    t.Name("SkyplateTrigger")
        .Base<Engine::Behaviour>()
        .Field("_skyplateState", &SkyplateTrigger::_skyplateState)
        .Field("_fadeTime", &SkyplateTrigger::_fadeTime);
}

} // namespace Vellgate::Rendering
