#pragma once
// The rules a chunk template must keep before the game places it: the
// chunk's own validation (exits, analytics tag, entry path) and the layout
// placement relies on, because the chunk spawner lines chunks up only by
// entry and exit: the root at the origin unturned, the entry at the local
// origin facing +z, and the lanes of the entry and of every exit listed
// from the leftmost.
//
// LoadChecked is how chunk templates are loaded: a template that breaks a
// rule is refused with InvalidDataError naming its file and listing every
// broken rule (an art-block slot without a matching opposite slot among
// them); a template without a LevelChunk on its root likewise. Run
// checks every template under Level/Chunks for the content check, one
// problem per broken template; it also refuses a template with a solid
// collider nothing draws (no mesh renderer with a mesh on the collider's
// object or below it), since the runner would die on what the player cannot see.

#include "engine/assets/ContentCheck.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AssetDatabase;
class SceneObject;
class TemplateReference;
} // namespace Engine

namespace Vellgate::Level {

class LevelChunk;

class LevelChunkTemplateCheck {
public:
    static constexpr const char* ChunkFolder = "Level/Chunks";
    static constexpr const char* RootPlacementMessage = "The chunk's root is not at the origin unturned!";
    static constexpr const char* EntryOriginMessage = "The entry is not at the chunk's origin!";
    static constexpr const char* EntryForwardMessage = "The entry does not face +z!";
    static constexpr const char* EntryOrderMessage = "The entry paths are not listed from the leftmost lane!";
    static constexpr const char* ExitOrderMessage = "The paths of an exit are not listed from the leftmost lane!";

    static LevelChunk* LoadChecked(Engine::AssetDatabase& database, std::string_view path);
    // The same for a template reference: builds it when it is not yet.
    static LevelChunk* Checked(const Engine::TemplateReference& chunkTemplate);
    // Every broken rule of one template, in the order above (validation first).
    static std::vector<std::string> Problems(const LevelChunk& chunkTemplate);
    // "The solid collider {object} has no renderer!" for each such collider,
    // in the template's order.
    static std::vector<std::string> UnseenSolids(const LevelChunk& chunkTemplate);
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
    // The templates under Level/Chunks, as asset paths, sorted.
    static std::vector<std::string> TemplatePaths(const Engine::AssetDatabase& database);
};

} // namespace Vellgate::Level
