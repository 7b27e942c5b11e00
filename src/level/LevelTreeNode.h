#pragma once
// A node of the level tree: one placed chunk. Least form: only the chunk;
// the level-generation issue adds the tree.

namespace Vellgate::Level {

class LevelChunk;

struct LevelTreeNode {
    LevelChunk* levelChunk = nullptr;
};

} // namespace Vellgate::Level
