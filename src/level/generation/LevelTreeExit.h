#pragma once
// The link from a node to the chunk spawned at one of its chunk's exits.

#include "level/chunks/ConnectionConfig.h"

#include <memory>

namespace Vellgate::Level::Generation {

class LevelTreeNode;

struct LevelTreeExit {
    LevelTreeExit(ConnectionConfig exitConfig, std::shared_ptr<LevelTreeNode> child)
        : exitConfig(std::move(exitConfig)), child(std::move(child)) {}

    ConnectionConfig exitConfig;
    std::shared_ptr<LevelTreeNode> child;
};

} // namespace Vellgate::Level::Generation
