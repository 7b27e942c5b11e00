#pragma once
// The character data service: one CharacterData per character of the
// parameter store, in the store's order for the life of the application,
// the selected runner, and the three character events (the characters
// raise theirs through it as their ICharacterEventInvoker).
//
// Start-up repair, in store order, in the save's in-memory record (the
// save game's next write stores it): the state and skin maps are created
// when missing; a character without a state gets {locked, not celebrated,
// level 1}; a saved level below 1 becomes 1 and one above the table's
// maximum the maximum (the flags kept; a level in range keeps its record);
// a saved selected skin that the character no longer has is dropped; a
// saved selection that names no character is cleared, with one error
// logged. Entries of unknown ids in the state and skin maps stay.
//
// GetSelected is the saved selection, else the first unlocked character in
// store order (not saved); it reads a map and allocates nothing, since
// every run start asks it.
//
// Fails: a null save is an ArgumentNullError("save"), a null parameter
// provider an ArgumentNullError("characterParameterProvider"); two
// characters of one name (or a nameless one) make construction fail with
// an ArgumentError naming the asset. Get of an unknown id is an
// ArgumentError for "id". GetSelected with no selection and no unlocked
// character is an InvalidOperationError.

#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharacterEventInvoker.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class ICharacterParameterProvider;

class CharacterDataService final : public ICharacterDataService,
                                   public ICharacterEventInvoker,
                                   public IAssigneeStatsProvider {
public:
    CharacterDataService(ICharacterSaveData* save, Economy::INewItemFlags* inventory,
                         const ICharacterParameterProvider* characterParameterProvider);

    Engine::EventView<const ICharacterDataService&, const SelectedCharacterChangedEventArgs&>
    selectedCharacterChanged() override {
        return _selectedCharacterChanged.view();
    }
    Engine::EventView<const ICharacterDataService&, const CharacterLeveledUpEventArgs&>
    onCharacterLeveledUp() override {
        return _characterLeveledUp.view();
    }
    Engine::EventView<const ICharacterDataService&, const CharacterUnlockedEventArgs&> onCharacterUnlocked() override {
        return _characterUnlocked.view();
    }

    void Select(CharacterData& data) override;
    CharacterData& Get(std::string_view characterId) override;
    bool Has(std::string_view characterId) const override { return _byId.find(characterId) != _byId.end(); }
    CharacterData& GetSelected() override;
    bool IsCharacterSelected(const CharacterData& data) const override;
    bool IsCharacterSelected(std::string_view id) override { return GetSelected().id() == id; }
    const std::vector<CharacterData*>& GetCharacters() const override { return _characters; }
    int selectedCharacterLevel() override { return GetSelected().level(); }
    // Null for an id that is no character.
    IAssigneeStats* GetAssigneeStats(const std::string& id) override { return Has(id) ? &Get(id) : nullptr; }

    void InvokeCharacterLeveledUp(const CharacterLeveledUpEventArgs& args) override;
    void InvokeCharacterUnlocked(const CharacterUnlockedEventArgs& args) override;

    static void Reflect(Engine::TypeBuilder<CharacterDataService>& t);

private:
    void Repair();

    ICharacterSaveData* _save;
    std::vector<std::unique_ptr<CharacterData>> _owned;
    std::vector<CharacterData*> _characters;
    std::map<std::string, CharacterData*, std::less<>> _byId;
    Engine::Event<const ICharacterDataService&, const SelectedCharacterChangedEventArgs&> _selectedCharacterChanged;
    Engine::Event<const ICharacterDataService&, const CharacterLeveledUpEventArgs&> _characterLeveledUp;
    Engine::Event<const ICharacterDataService&, const CharacterUnlockedEventArgs&> _characterUnlocked;
};

} // namespace Vellgate::Crew
