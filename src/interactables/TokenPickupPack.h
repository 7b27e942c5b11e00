#pragma once
// A pack of tokens (worth 3 by default) of the selected runner's token
// currency, taken at every spawn; its models show that token through the
// first _mapping entry of that currency.
//
// Fails: a runner whose token has no mapping entry is a data error: logged
// once per spawn, the models keep their meshes and the pack still pays. An
// entry without a mesh (an unknown primitive name) keeps them too.

#include "interactables/CurrencyPickup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Vellgate::Interactables {

class IPickupRunContext;

class TokenPickupPack : public CurrencyPickup<TokenPickupPack> {
public:
    // The token's model: a mesh, or the name of an engine primitive
    // ("Cube", "Sphere", "Capsule", "Quad") that OnInit turns into one.
    struct ModelMap {
        Economy::CurrencyParameters* type = nullptr;
        std::shared_ptr<const Engine::Mesh> mesh;
        std::string meshName;
    };

    TokenPickupPack() = default;
    TokenPickupPack(const TokenPickupPack& other) = default;

    static void InitializeType(std::function<IPickupRunContext*()> runContext);

    Economy::CurrencyParameters* currencyType() const override { return _tokenLootParameters; }
    int baseValue() const override { return _baseValue; }
    void OnCloned(const Engine::CloneMap& map) override;

    Economy::CurrencyParameters* _tokenLootParameters = nullptr;
    int _baseValue = 3;
    std::vector<Engine::MeshRenderer*> _objects;
    std::vector<ModelMap> _mapping;

protected:
    void OnInit() override;
    void OnSpawn() override;
};

} // namespace Vellgate::Interactables
