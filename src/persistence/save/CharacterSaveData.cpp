/*
 * Binds the selection, states and skins to the names they are stored under; a changed string would
 * no longer match existing saves.
 */
#include "persistence/save/CharacterSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void CharacterSaveData::Reflect(Engine::TypeBuilder<CharacterSaveData>& t) {
    t.Name("CharacterSaveData")
        .Field("selected", &CharacterSaveData::selected)
        .Field("characters", &CharacterSaveData::characters)
        .Field("selectedSkins", &CharacterSaveData::selectedSkins);
}

} // namespace Vellgate::Persistence::Save
