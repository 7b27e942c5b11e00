/*
 * Puts a crew character's model into an image for as long as the surrounding popup shows it. The
 * crew service comes from one provider shared by all instances, which InitializeType must set
 * before Init can show anything. Init looks the character up, adds an instance of its model to the
 * image and starts its idle pose; Terminate empties the image again.
 */
#include "liveops/views/dailies/DailySurpriseExtraUI.h"

#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
// Being local to the function, the provider is built on first use and does not depend on the order
// in which other statics are initialized.
Engine::Provider<Crew::ICharacterDataService>& TheCrewProvider() {
    static Engine::Provider<Crew::ICharacterDataService> provider;
    return provider;
}
} // namespace

void DailySurpriseExtraUIBase::Reflect(Engine::TypeBuilder<DailySurpriseExtraUIBase>& t) {
    t.Name("DailySurpriseExtraUIBase").Base<Engine::Behaviour>();
}

void DailySurpriseExtraUICharacter::InitializeType(
    Engine::Provider<Crew::ICharacterDataService> characterDataServiceProvider) {
    TheCrewProvider() = std::move(characterDataServiceProvider);
}

// An empty provider makes later Init calls return without showing anything.
void DailySurpriseExtraUICharacter::ResetTypeForTests() { TheCrewProvider() = {}; }

void DailySurpriseExtraUICharacter::Init() {
    auto crew = TheCrewProvider() ? TheCrewProvider()() : nullptr;
    // Has is asked before Get, so Get is only called with an id the crew knows.
    if (!crew || !_character || !_renderedImage || !crew->Has(_character->id())) return;
    const Engine::SceneObject* model = crew->Get(_character->id()).uiTemplate();
    if (!model) return;
    Engine::SceneObject* shown = _renderedImage->InstantiateAndAddObject(*model, &_transformSetup);
    // The pose is played on the new instance, not on the template; a model without a UIAnimatable
    // is still shown, just without the animation.
    if (auto* animatable = shown ? shown->GetComponentInChildren<UI::Presentation::UIAnimatable>(true) : nullptr)
        animatable->PlayStillIdleAnimation();
}

void DailySurpriseExtraUICharacter::Terminate() {
    if (_renderedImage) _renderedImage->Clear();
}

void DailySurpriseExtraUICharacter::OnCloned(const Engine::CloneMap& map) {
    DailySurpriseExtraUIBase::OnCloned(map);
    // Only the image is remapped; the character and the transform setup keep the values copied
    // from the template.
    _renderedImage = map.Map(_renderedImage);
}

void DailySurpriseExtraUICharacter::Reflect(Engine::TypeBuilder<DailySurpriseExtraUICharacter>& t) {
    t.Name("DailySurpriseExtraUICharacter")
        .Base<DailySurpriseExtraUIBase>()
        .Field("_renderedImage", &DailySurpriseExtraUICharacter::_renderedImage)
        .Field("_character", &DailySurpriseExtraUICharacter::_character)
        .Field("_transformSetup", &DailySurpriseExtraUICharacter::_transformSetup)
        .Method("InitializeType", &DailySurpriseExtraUICharacter::InitializeType);
}

} // namespace Vellgate::LiveOps::Views::Dailies
