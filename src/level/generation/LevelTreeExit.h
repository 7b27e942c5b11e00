#pragma once
// The link from a node to the chunk spawned at one of its chunk's exits.
// exitConfig points into the parent chunk's own exit list, which lives as
// long as the chunk instance.

#include "level/chunks/ConnectionConfig.h"

#include <memory>

namespace Vellgate::Level::Generation {

class LevelTreeNode;

struct LevelTreeExit {
    LevelTreeExit(const ConnectionConfig* exitConfig, std::shared_ptr<LevelTreeNode> child)
        : exitConfig(exitConfig), child(std::move(child)) {}

    const ConnectionConfig* exitConfig;
    std::shared_ptr<LevelTreeNode> child;
};

} // namespace Vellgate::Level::Generation
