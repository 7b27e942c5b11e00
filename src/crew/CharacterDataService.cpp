/*
 * Builds one CharacterData for each character of the provider, then puts the saved record in order
 * before anything reads it. Two views share the same objects: a list that keeps the provider's
 * order and a map that finds a character by id. The selection lives only in the save, so Select
 * writes it there and GetSelected resolves it again on each call. Characters get the service
 * itself at construction and report level-ups and unlocks back through the Invoke methods, which
 * publish them to subscribers.
 */
#include "crew/CharacterDataService.h"

#include "core/logging/Log.h"
#include "crew/CharacterEvolutions.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharacterParameterProvider.h"
#include "crew/ICharacterSaveData.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::Crew {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CharacterDataService");
    return *log;
}

// Answers with a bool where GetSkinParameters would throw, since a saved skin that is gone is an
// expected case for Repair. Null entries in the skin list are passed over.
bool HasSkin(const CharacterParameters& parameters, const std::string& skinId) {
    const auto& skins = parameters.GetSkins();
    return std::any_of(skins.begin(), skins.end(),
                       [&](const CharacterSkinParameters* s) { return s && s->id() == skinId; });
}

} // namespace

CharacterDataService::CharacterDataService(ICharacterSaveData* save, Economy::INewItemFlags* inventory,
                                           const ICharacterParameterProvider* characterParameterProvider)
    : _save(save) {
    if (!_save || !inventory) throw Engine::ArgumentNullError("save");
    if (!characterParameterProvider) throw Engine::ArgumentNullError("characterParameterProvider");
    for (const CharacterParameters* parameters : characterParameterProvider->GetCharacterParameters()) {
        auto character = std::make_unique<CharacterData>(parameters, _save, inventory, this);
        if (character->id().empty())
            throw Engine::ArgumentError("A character asset has no name (" + parameters->displayName() + ").",
                                        "characterParameterProvider");
        // emplace leaves the first entry in place and returns false when the id is already a key,
        // which is how a duplicate is noticed.
        if (!_byId.emplace(character->id(), character.get()).second)
            throw Engine::ArgumentError("Two character assets are named " + character->id() + ".",
                                        "characterParameterProvider");
        // The raw pointer has to be taken before the move empties the unique_ptr. It stays valid
        // as _owned grows, because only the owning pointers move, not the characters.
        _characters.push_back(character.get());
        _owned.push_back(std::move(character));
    }
    // Runs last because it walks _characters and, through Has, searches _byId; both must be
    // complete.
    Repair();
}

void CharacterDataService::Repair() {
    if (!_save->characters()) _save->setCharacters(ICharacterSaveData::States());
    if (!_save->selectedSkins()) _save->setSelectedSkins(ICharacterSaveData::SelectedSkins());
    auto& skins = *_save->selectedSkins();
    for (CharacterData* character : _characters) {
        const CharacterState* state = character->characterState();
        if (!state) {
            character->setCharacterState(CharacterState(false, false, 1));
        } else {
            // The lower bound of 1 keeps the range valid for a table without levels, as std::clamp
            // is undefined when its upper limit is below its lower one. With a maximum of 30, a
            // saved 45 becomes 30 and a saved 0 becomes 1.
            const int max = std::max(character->maxLevel(), 1);
            const int clamped = std::clamp(state->level(), 1, max);
            if (clamped != state->level())
                character->setCharacterState(state->With(std::nullopt, std::nullopt, clamped));
        }
        const auto skin = skins.find(character->id());
        if (skin != skins.end() && !HasSkin(character->characterParameters(), skin->second)) {
            ClassLog().Error("Character " + character->id() + " does not have the saved skin " + skin->second +
                             "; it wears its default skin");
            // Erased after the message, which still reads the entry through the iterator. The loop
            // walks _characters, so the erase does not disturb it.
            skins.erase(character->id());
        }
    }
    // Tests only that the id exists; a saved selection of a locked character is kept.
    const auto& selected = _save->selected();
    if (selected && !Has(*selected)) {
        ClassLog().Error("The saved runner " + *selected + " is no character; the first unlocked one runs");
        _save->setSelected(std::nullopt);
    }
}

// Choosing the saved character again writes and publishes nothing. Otherwise the save changes
// first, so a subscriber that calls GetSelected already gets the new character.
void CharacterDataService::Select(CharacterData& data) {
    const auto& selected = _save->selected();
    if (selected && *selected == data.id()) return;
    _save->setSelected(data.id());
    _selectedCharacterChanged.Publish(*this, SelectedCharacterChangedEventArgs{&data});
}

CharacterData& CharacterDataService::Get(std::string_view characterId) {
    const auto found = _byId.find(characterId);
    if (found == _byId.end())
        throw Engine::ArgumentError(
            "The given key '" + std::string(characterId) + "' was not present in the dictionary.", "id");
    return *found->second;
}

CharacterData& CharacterDataService::GetSelected() {
    const auto& selected = _save->selected();
    if (selected) {
        // Searches the map directly because Get would throw on an unknown id, and here the
        // fallback must follow.
        const auto found = _byId.find(*selected);
        if (found != _byId.end()) return *found->second;
        // Set after start-up (the repair clears a stale one): the run must
        // still find a runner.
        ClassLog().Error("The saved runner " + *selected + " is no character; the first unlocked one runs");
    }
    for (CharacterData* character : _characters)
        if (character->isUnlocked()) return *character;
    throw Engine::InvalidOperationError("Sequence contains no matching element");
}

// Compares with the saved id alone, so without a selection it is false even for the character
// GetSelected falls back to. The overload taking an id asks GetSelected instead.
bool CharacterDataService::IsCharacterSelected(const CharacterData& data) const {
    const auto& selected = _save->selected();
    return selected && *selected == data.id();
}

void CharacterDataService::InvokeCharacterLeveledUp(const CharacterLeveledUpEventArgs& args) {
    _characterLeveledUp.Publish(*this, args);
}

void CharacterDataService::InvokeCharacterUnlocked(const CharacterUnlockedEventArgs& args) {
    _characterUnlocked.Publish(*this, args);
}

void CharacterDataService::Reflect(Engine::TypeBuilder<CharacterDataService>& t) {
    t.Name("CharacterDataService").Implements<ICharacterDataService>();
}

} // namespace Vellgate::Crew
