/*
 * Fills a popup with two localized texts and the models chosen by the payload's header set.
 * Showing reads the designer's header setups and adds models to the image; Hid empties it again.
 * Character models come through a getter shared by all popups of this type, which InitializeType
 * stores and Showing calls afresh each time.
 */
#include "ui/menu/missions/CrewBusyPopup.h"

#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::UI::Menu::Missions {

namespace {
// Holds the getter in a local static, built on first use, so it can be set at any point of
// startup. Empty until InitializeType is called.
std::function<Crew::ICharacterDataService*()>& CharacterDataService() {
    static std::function<Crew::ICharacterDataService*()> service;
    return service;
}
} // namespace

CrewBusyPopup::CrewBusyPopup(const CrewBusyPopup& other)
    : Core::PopupOf<CrewBusyPayload>(other), _characterImage(other._characterImage), _title(other._title),
      _description(other._description), _headerSetups(other._headerSetups) {}

void CrewBusyPopup::InitializeType(std::function<Crew::ICharacterDataService*()> characterDataService) {
    CharacterDataService() = std::move(characterDataService);
}

void CrewBusyPopup::ResetTypeForTests() { CharacterDataService() = {}; }

void CrewBusyPopup::Showing() {
    Core::PopupOf<CrewBusyPayload>::Showing();
    const CrewBusyPayload& p = payload();
    // A key without a string gives a blank text, so the text of an earlier showing does not
    // linger.
    if (_title) _title->setText(strings().Get(p.titleIDKey).value_or(std::string()));
    if (_description) _description->setText(strings().Get(p.descriptionIDKey).value_or(std::string()));
    if (!_characterImage) return;
    // The first pair of brackets fetches the stored getter and the second calls it; both the
    // getter and its answer may be none.
    Crew::ICharacterDataService* characters = CharacterDataService() ? CharacterDataService()() : nullptr;
    for (const CrewBusyHeaderSetup& header : _headerSetups) {
        // No break follows a match, so several setups with the same set add up.
        if (header.set != p.headerSetup) continue;
        for (const CrewBusyTemplateSetup& setup : header.setups) {
            const Engine::SceneObject* model = setup._robotModel;
            // The choice is strict: a character setup without a service adds nothing, even if it
            // also names a robot model.
            if (setup.useCharacterModel) {
                const std::string id = setup._character ? setup._character->id() : std::string();
                model = characters ? characters->Get(id).uiTemplate() : nullptr;
            }
            if (model) _characterImage->InstantiateAndAddObject(*model, &setup._modelSetup);
        }
    }
}

void CrewBusyPopup::Hid() {
    Core::PopupOf<CrewBusyPayload>::Hid();
    // Showing only adds models, so without this they would pile up from one showing to the next.
    if (_characterImage) _characterImage->Clear();
}

void CrewBusyPopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<CrewBusyPayload>::OnCloned(map);
    // Only the popup's own parts are remapped; the header setups keep the character and robot
    // pointers they were copied with.
    _characterImage = map.Map(_characterImage);
    _title = map.Map(_title);
    _description = map.Map(_description);
}

void ReflectCrewBusyTemplateSetup(Engine::TypeBuilder<CrewBusyTemplateSetup>& t) {
    t.Name("CrewBusyPopup.HeaderSetup.TemplateSetup")
        .Field("useCharacterModel", &CrewBusyTemplateSetup::useCharacterModel)
        .Field("_character", &CrewBusyTemplateSetup::_character)
        .Field("_robotModel", &CrewBusyTemplateSetup::_robotModel)
        .Field("_modelSetup", &CrewBusyTemplateSetup::_modelSetup);
}

void ReflectCrewBusyHeaderSetup(Engine::TypeBuilder<CrewBusyHeaderSetup>& t) {
    t.Name("CrewBusyPopup.HeaderSetup")
        .Field("set", &CrewBusyHeaderSetup::set)
        .Field("setups", &CrewBusyHeaderSetup::setups);
}

void CrewBusyPopup::Reflect(Engine::TypeBuilder<CrewBusyPopup>& t) {
    t.Name("CrewBusyPopup")
        .Base<Core::Popup>()
        .Field("_characterImage", &CrewBusyPopup::_characterImage)
        .Field("_title", &CrewBusyPopup::_title)
        .Field("_description", &CrewBusyPopup::_description)
        .Field("_headerSetups", &CrewBusyPopup::_headerSetups);
}

} // namespace Vellgate::UI::Menu::Missions
