#pragma once
// The crew's characters as the designers list them (a data asset; the
// loading payload's "characters"). Compare orders two characters by their
// places in the list, a character that is not listed after every listed
// one.
//
// Names: a character's id is its asset's name; NameAssets gives every
// character asset under CharactersFolder and every skin asset under
// SkinsFolder the name of its file. Problems lists what the content check
// refuses: a listed character without a name (an asset outside its
// folder), two listed characters with one name, a character without a
// skin or a level table, and a list without an initially unlocked
// character (a fresh save would have no runner).

#include "crew/ICharacterParameterProvider.h"

#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
struct ContentProblem;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {

class CharacterParameterStore final : public ICharacterParameterProvider {
public:
    static constexpr const char* CharactersFolder = "Crew/Characters";
    static constexpr const char* SkinsFolder = "Crew/Skins";

    std::vector<CharacterParameters*> _characters;

    const std::vector<CharacterParameters*>& GetCharacterParameters() const override { return _characters; }
    CharacterParameters* GetParametersFor(std::string_view characterName) const override;
    int Compare(const CharacterParameters* a, const CharacterParameters* b) const;

    static void NameAssets(Engine::AssetDatabase& database);
    std::vector<std::string> Problems() const;
    // The content check's part: names the assets, then lists the problems
    // of every store of the content, each naming the store's file.
    static std::vector<Engine::ContentProblem> Check(Engine::AssetDatabase& database);

    static void Reflect(Engine::TypeBuilder<CharacterParameterStore>& t);
};

} // namespace Vellgate::Crew
