#pragma once
// Per-renderer property overrides that leave the shared material alone:
// a draw reads a property from the block first, then the material, then
// the shader globals. SetPropertyBlock copies the block into the renderer,
// so one block can be filled and handed to many renderers.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/ShaderProperties.h"

namespace Engine {

class Texture;

class MaterialPropertyBlock {
public:
    void SetColor(int id, Color value) { _properties.Set(id, ShaderProperties::Kind::Color, value.ToVector4()); }
    void SetFloat(int id, float value) {
        _properties.Set(id, ShaderProperties::Kind::Float, Vector4(value, 0.0f, 0.0f, 0.0f));
    }
    void SetVector(int id, Vector4 value) { _properties.Set(id, ShaderProperties::Kind::Vector, value); }
    void SetTexture(int id, const Texture* value) { _properties.SetTexture(id, value); }
    Color GetColor(int id) const { return Color(_properties.GetVector(id)); }
    float GetFloat(int id) const { return _properties.GetVector(id).x; }
    Vector4 GetVector(int id) const { return _properties.GetVector(id); }
    bool HasProperty(int id) const { return _properties.Has(id); }
    bool isEmpty() const { return _properties.empty(); }
    void Clear() { _properties.Clear(); }
    const ShaderProperties& properties() const { return _properties; }

private:
    friend class MeshRenderer;
    ShaderProperties _properties;
};

} // namespace Engine
