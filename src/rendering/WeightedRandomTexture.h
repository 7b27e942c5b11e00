#pragma once
// Gives its renderer's own material copy a main texture ("_MainTex")
// picked at random by weight when enabled. The weights can be retuned by
// the weight-adjustment service over the component's domains; without a
// service (or a provider) the base weights apply. An empty list applies
// nothing. The material copy is made once while running and destroyed
// with the component.

#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Material;
class Texture;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class IWeightAdjustmentService;
}

namespace Vellgate::Rendering {

class WeightedRandomTexture : public Engine::Behaviour {
public:
    struct WeightedTexture {
        std::string _name;
        float _weight = 1.0f;
        const Engine::Texture* _texture = nullptr;
        std::optional<float> _adjustedWeight;

        float weight() const { return _adjustedWeight.value_or(_weight); }
        float baseWeight() const { return _weight; }
        void setBaseWeight(float value) { _weight = value; }
        const std::string& name() const { return _name; }
        const Engine::Texture* texture() const { return _texture; }
        void AdjustWeight(const std::vector<std::string>& domains, Economy::IWeightAdjustmentService* service);
        bool operator==(const WeightedTexture&) const = default;

        static void Reflect(Engine::TypeBuilder<WeightedTexture>& t);
    };

    WeightedRandomTexture() = default;
    // A copy makes its own material copy.
    WeightedRandomTexture(const WeightedRandomTexture& other)
        : Engine::Behaviour(other), _domains(other._domains), _textures(other._textures) {}
    ~WeightedRandomTexture() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new WeightedRandomTexture(*this));
    }

    static void InitializeType(Engine::Provider<Economy::IWeightAdjustmentService> provider);
    static void ResetTypeForTests();

    std::vector<std::string> _domains;
    std::vector<WeightedTexture> _textures;

    void ApplyRandomTexture();
    void AdjustWeights();
    Engine::Material* GetMaterial();
    void CleanupMaterial();

    static void Reflect(Engine::TypeBuilder<WeightedRandomTexture>& t);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Material* _material = nullptr;
};

} // namespace Vellgate::Rendering
