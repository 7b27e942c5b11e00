/*
 * Keeps a material's state as a property table keyed by id plus a sorted keyword list. The typed
 * setters and getters all pass through that one table, and color() is the same path under a cached
 * id. The keyword methods search by bisection, so whatever writes _keywords must leave it sorted
 * and unique.
 */
#include "engine/render/Material.h"

#include "engine/base/Errors.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {
std::atomic<int> nextMaterialId{1};

// The name is looked up on the first call only; later calls reuse the id.
int ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

void CheckKeyword(std::string_view keyword) {
    if (keyword.empty()) throw ArgumentError("A shader keyword cannot be empty.", "keyword");
}
} // namespace

Material::Material(std::string shader, std::string name)
    : _id(nextMaterialId++), _shader(std::move(shader)), _name(std::move(name)) {}

// The id comes from the counter, not from other, so two copies never share one.
Material::Material(const Material& other)
    : _id(nextMaterialId++), _shader(other._shader), _name(other._name), _renderQueue(other._renderQueue),
      _properties(other._properties), _keywords(other._keywords) {}

Color Material::color() const { return HasProperty(ColorId()) ? GetColor(ColorId()) : Color::White; }
void Material::setColor(Color value) { SetColor(ColorId(), value); }

void Material::SetColor(int id, Color value) { _properties.Set(id, ShaderProperties::Kind::Color, value.ToVector4()); }
void Material::SetFloat(int id, float value) {
    // A float travels in x, where GetFloat reads it back.
    _properties.Set(id, ShaderProperties::Kind::Float, Vector4(value, 0.0f, 0.0f, 0.0f));
}
void Material::SetVector(int id, Vector4 value) { _properties.Set(id, ShaderProperties::Kind::Vector, value); }
void Material::SetTexture(int id, const Texture* value) { _properties.SetTexture(id, value); }
Color Material::GetColor(int id) const { return Color(_properties.GetVector(id)); }
float Material::GetFloat(int id) const { return _properties.GetVector(id).x; }
Vector4 Material::GetVector(int id) const { return _properties.GetVector(id); }
const Texture* Material::GetTexture(int id) const { return _properties.GetTexture(id); }

void Material::EnableKeyword(std::string_view keyword) {
    CheckKeyword(keyword);
    // The first entry not less than keyword is either its match or the place where inserting it
    // keeps the order.
    auto at = std::lower_bound(_keywords.begin(), _keywords.end(), keyword);
    if (at == _keywords.end() || *at != keyword) _keywords.insert(at, std::string(keyword));
}

void Material::DisableKeyword(std::string_view keyword) {
    CheckKeyword(keyword);
    auto at = std::lower_bound(_keywords.begin(), _keywords.end(), keyword);
    if (at != _keywords.end() && *at == keyword) _keywords.erase(at);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    // An empty keyword gives false here instead of throwing, since none can be stored.
    return std::binary_search(_keywords.begin(), _keywords.end(), keyword);
}

void Material::setShaderKeywords(std::vector<std::string> keywords) {
    // All are checked before _keywords changes, so a throw leaves the old set in place.
    for (const auto& k : keywords)
        CheckKeyword(k);
    // unique drops only neighbouring duplicates, so the sort comes first: B, A, B becomes A, B, B
    // and then A, B.
    std::sort(keywords.begin(), keywords.end());
    keywords.erase(std::unique(keywords.begin(), keywords.end()), keywords.end());
    _keywords = std::move(keywords);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Id and name stay this material's own.
    if (&other == this) return;
    _shader = other._shader;
    _renderQueue = other._renderQueue;
    _properties.Assign(other._properties);
    _keywords = other._keywords;
}

} // namespace Engine
