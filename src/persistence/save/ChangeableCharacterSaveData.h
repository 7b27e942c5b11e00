/*
 * Passes reads and writes through to the current record, so a change made through the interface is
 * in the user-data tree at once. The setters replace a whole value, and an empty optional clears
 * it.
 */
#pragma once
// The character service's view of its record (Crew::ICharacterSaveData);
// the collections are null until it sets them.

#include "crew/ICharacterSaveData.h"
#include "persistence/ChangeableData.h"
#include "persistence/save/CharacterSaveData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableCharacterSaveData final : public ChangeableData<CharacterSaveData>, public Crew::ICharacterSaveData {
public:
    const std::optional<std::string>& selected() const override { return _data->selected; }
    void setSelected(std::optional<std::string> value) override { _data->selected = std::move(value); }
    // Hands out the optional itself: check that it holds a value before use. A reference taken
    // before LoadData still points to the earlier record.
    std::optional<States>& characters() override { return _data->characters; }
    void setCharacters(std::optional<States> value) override { _data->characters = std::move(value); }
    std::optional<SelectedSkins>& selectedSkins() override { return _data->selectedSkins; }
    void setSelectedSkins(std::optional<SelectedSkins> value) override { _data->selectedSkins = std::move(value); }
};

} // namespace Vellgate::Persistence::Save
