#pragma once
// The character service's view of its record; the collections are null until
// it sets them.

#include <utility>

#include "persistence/ChangeableData.h"
#include "persistence/save/CharacterSaveData.h"

namespace Vellgate::Persistence::Save {

class ChangeableCharacterSaveData final : public ChangeableData<CharacterSaveData> {
public:
    const std::optional<std::string>& selected() const { return _data->selected; }
    void setSelected(std::optional<std::string> value) { _data->selected = std::move(value); }
    std::optional<Engine::OrderedMap<std::string, CharacterState>>& characters() { return _data->characters; }
    void setCharacters(std::optional<Engine::OrderedMap<std::string, CharacterState>> value) { _data->characters = std::move(value); }
    std::optional<Engine::OrderedMap<std::string, std::string>>& selectedSkins() { return _data->selectedSkins; }
    void setSelectedSkins(std::optional<Engine::OrderedMap<std::string, std::string>> value) { _data->selectedSkins = std::move(value); }
};

} // namespace Vellgate::Persistence::Save
