#pragma once
// Icons per upgrade tier: sprites (by name) and 3D models (templates). The
// caller chooses the index: the workshop and the run's HUD the integer
// part of a tier value, the score-boost blueprints the current tier's place.

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vellgate::Hideout::Upgrades {

struct TierValueIconData {
    std::vector<std::string> _sprites;
    std::vector<Engine::SceneObject*> _models;

    // Empty for an index outside the list.
    std::string GetData(int tier) const {
        if (tier < 0 || static_cast<std::size_t>(tier) >= _sprites.size()) return {};
        return _sprites[static_cast<std::size_t>(tier)];
    }
    // Null for an index outside the list.
    Engine::SceneObject* GetModel(int tier) const {
        if (tier < 0 || static_cast<std::size_t>(tier) >= _models.size()) return nullptr;
        return _models[static_cast<std::size_t>(tier)];
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TierValueIconData")
            .Field("_sprites", &TierValueIconData::_sprites)
            .Field("_models", &TierValueIconData::_models);
    }
};

} // namespace Vellgate::Hideout::Upgrades
