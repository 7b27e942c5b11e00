#pragma once
// Crew characters for the tests of the modules that read them: designer
// data made in code, behind the real character service, over an in-memory
// character record and new-item set. Add the characters first; the service
// is made on the first Service() call, with the characters added so far,
// and keeps pointers into this object, which must outlive it.

#include "crew/CharacterDataService.h"
#include "crew/CharacterEvolutions.h"
#include "crew/CharacterParameterStore.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharacterSaveData.h"
#include "economy/records/INewItemFlags.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vellgate::Tests {

class MemoryCharacterSave final : public Crew::ICharacterSaveData {
public:
    const std::optional<std::string>& selected() const override { return _selected; }
    void setSelected(std::optional<std::string> value) override { _selected = std::move(value); }
    std::optional<States>& characters() override { return _characters; }
    void setCharacters(std::optional<States> value) override { _characters = std::move(value); }
    std::optional<SelectedSkins>& selectedSkins() override { return _selectedSkins; }
    void setSelectedSkins(std::optional<SelectedSkins> value) override { _selectedSkins = std::move(value); }

private:
    std::optional<std::string> _selected;
    std::optional<States> _characters;
    std::optional<SelectedSkins> _selectedSkins;
};

class MemoryNewItemFlags final : public Economy::INewItemFlags {
public:
    bool IsNew(std::string_view id) const override { return ids.find(id) != ids.end(); }
    void SetIsNew(std::string_view id, bool value) override {
        if (value) ids.emplace(id);
        else if (auto found = ids.find(id); found != ids.end()) ids.erase(found);
    }
    std::set<std::string, std::less<>> ids;
};

class CrewStandIn {
public:
    // A character with one skin (named id + "Skin") and a level table of
    // `levels` free rows, row L giving mission power 10 × L.
    Crew::CharacterParameters& Add(const std::string& id, const std::string& displayName = {},
                                   bool initiallyUnlocked = false, int levels = 30) {
        auto evolutions = std::make_unique<Crew::CharacterEvolutions>();
        std::vector<Crew::CharacterEvolutionLevel> rows(static_cast<std::size_t>(levels));
        for (int level = 1; level <= levels; ++level)
            rows[static_cast<std::size_t>(level - 1)]._missionPower = 10 * level;
        evolutions->_evolutions.emplace_back(std::move(rows));
        auto skin = std::make_unique<Crew::CharacterSkinParameters>();
        skin->setName(id + "Skin");
        auto parameters = std::make_unique<Crew::CharacterParameters>();
        parameters->setName(id);
        parameters->_displayName = displayName.empty() ? id : displayName;
        parameters->_initiallyUnlocked = initiallyUnlocked;
        parameters->_characterEvolutions = evolutions.get();
        parameters->_skins.push_back(skin.get());
        store._characters.push_back(parameters.get());
        _evolutions.push_back(std::move(evolutions));
        _skins.push_back(std::move(skin));
        _parameters.push_back(std::move(parameters));
        return *_parameters.back();
    }
    std::shared_ptr<Crew::CharacterDataService> Service() {
        if (!_service) _service = std::make_shared<Crew::CharacterDataService>(&save, &inventory, &store);
        return _service;
    }
    Crew::CharacterData& Get(const std::string& id) { return Service()->Get(id); }

    MemoryCharacterSave save;
    MemoryNewItemFlags inventory;
    Crew::CharacterParameterStore store;

private:
    std::vector<std::unique_ptr<Crew::CharacterEvolutions>> _evolutions;
    std::vector<std::unique_ptr<Crew::CharacterSkinParameters>> _skins;
    std::vector<std::unique_ptr<Crew::CharacterParameters>> _parameters;
    std::shared_ptr<Crew::CharacterDataService> _service;
};

} // namespace Vellgate::Tests
