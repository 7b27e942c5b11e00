/*
 * Holds the designers' character list, answers lookups and ordering on it, and checks it for
 * content errors. Ids are not part of the registered fields: NameAssets derives them from file
 * names, so it must run before anything that looks up or compares ids. Check follows that order,
 * naming the assets first and then gathering the Problems of each store it finds.
 */
#include "crew/CharacterParameterStore.h"

#include "core/util/AssetFolder.h"
#include "crew/CharacterEvolutions.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <climits>
#include <set>

namespace Vellgate::Crew {

namespace {

// The file's stem serves as both the last part of the load path and the name: stem "Ada" in
// Crew/Skins loads "Crew/Skins/Ada" and gives it the id "Ada". A load that throws leaves the
// remaining files unnamed.
template <class T>
void NameFolder(Engine::AssetDatabase& database, const char* folder) {
    for (const std::string& stem : Core::Util::AssetStemsIn(database, folder))
        database.Load<T>(std::string(folder) + "/" + stem)->setName(stem);
}

} // namespace

// With two characters of one name the earlier in the list is returned; null means that none
// matches.
CharacterParameters* CharacterParameterStore::GetParametersFor(std::string_view characterName) const {
    for (CharacterParameters* character : _characters)
        if (character && character->id() == characterName) return character;
    return nullptr;
}

int CharacterParameterStore::Compare(const CharacterParameters* a, const CharacterParameters* b) const {
    // Finds the place by pointer, not by id. An unlisted character gets INT_MAX and so sorts last:
    // against one at place 0 the result is 1, while two unlisted ones compare as 0.
    auto position = [this](const CharacterParameters* character) {
        const auto found = std::find(_characters.begin(), _characters.end(), character);
        return found == _characters.end() ? INT_MAX : static_cast<int>(found - _characters.begin());
    };
    const int pa = position(a);
    const int pb = position(b);
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

void CharacterParameterStore::NameAssets(Engine::AssetDatabase& database) {
    NameFolder<CharacterParameters>(database, CharactersFolder);
    NameFolder<CharacterSkinParameters>(database, SkinsFolder);
}

// Collects everything instead of stopping at the first fault, so one character can add several
// lines.
std::vector<std::string> CharacterParameterStore::Problems() const {
    std::vector<std::string> problems;
    std::set<std::string, std::less<>> names;
    bool anyInitiallyUnlocked = false;
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        const CharacterParameters* character = _characters[i];
        const std::string field = "_characters[" + std::to_string(i) + "]";
        if (!character) {
            problems.push_back(field + " is empty");
            // The checks below dereference the character, so an empty slot ends here.
            continue;
        }
        // Nameless characters never enter the set, so two of them are each reported as nameless
        // and not as duplicates.
        if (character->id().empty())
            problems.push_back(field + " has no name: a character asset lives in " + std::string(CharactersFolder));
        else if (!names.insert(character->id()).second)
            problems.push_back(field + ": two characters are named " + character->id());
        // Looks at the first skin only: an empty first slot counts as no skin, even when later
        // slots are filled.
        if (!character->GetDefaultSkinParameters())
            problems.push_back(field + " (" + character->id() + ") has no skin");
        for (const CharacterSkinParameters* skin : character->GetSkins())
            if (skin && skin->id().empty())
                problems.push_back(field + " (" + character->id() +
                                   ") has a skin without a name: a skin asset lives in " + std::string(SkinsFolder));
        const auto* evolutions = character->evolutions();
        // The order matters: the pointer and the evolution count are tested before evolution 1,
        // the only one characters use, is asked for its maximum.
        if (!evolutions || evolutions->count() == 0 || evolutions->GetMaxLevel(1) < 1)
            problems.push_back(field + " (" + character->id() + ") has no level table");
        anyInitiallyUnlocked = anyInitiallyUnlocked || character->initiallyUnlocked();
    }
    if (!anyInitiallyUnlocked) problems.emplace_back("_characters: no character is initially unlocked");
    return problems;
}

std::vector<Engine::ContentProblem> CharacterParameterStore::Check(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    try {
        NameAssets(database);
    } catch (const std::exception& failure) {
        // The general check names the broken file itself.
        problems.push_back({std::string(CharactersFolder), failure.what()});
        // Stops here because assets left without a name would be reported as faults of their own.
        return problems;
    }
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "CharacterParameterStore")) {
        const std::string file = database.FileFor(path).generic_string();
        // Each store has its own try, so one that fails to load adds its message and the others
        // are still checked.
        try {
            for (const std::string& problem : database.Load<CharacterParameterStore>(path)->Problems())
                problems.push_back({file, file + ": " + problem});
        } catch (const std::exception& failure) {
            problems.push_back({file, failure.what()});
        }
    }
    return problems;
}

void CharacterParameterStore::Reflect(Engine::TypeBuilder<CharacterParameterStore>& t) {
    t.Name("CharacterParameterStore")
        .Implements<ICharacterParameterProvider>()
        .Field("_characters", &CharacterParameterStore::_characters);
}

} // namespace Vellgate::Crew
