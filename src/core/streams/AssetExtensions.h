#pragma once
// Lookup of an asset by its name. Assets are reached through the resources
// path everywhere in the game; this lookup exists for callers written
// against a by-name search and deliberately finds nothing.

#include <string_view>

namespace Vellgate::Core::Streams {

class AssetExtensions {
public:
    template <class T>
    static T* FindAssetWithName(std::string_view /*assetName*/) {
        return nullptr;
    }
};

} // namespace Vellgate::Core::Streams
