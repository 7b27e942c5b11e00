#pragma once
// What a mesh is drawn with, as data: a shader name, a render queue, the
// property values the shader reads (by property id) and the enabled shader
// keywords. A material is shared by every renderer that names it; a
// renderer that changes its own look asks for MeshRenderer::material(),
// which copies the shared one once. Copies get their own id and keep the
// shader, queue, properties and keywords of the source.
//
// Property reads fall back to the shader globals at draw time, not here:
// GetColor/GetFloat/GetVector answer only what was set on the material
// (zero otherwise). Keywords are kept sorted and unique.
//
// Fails: an empty keyword throws ArgumentError("keyword").

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/ShaderProperties.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

class Material {
public:
    // The default queue of opaque geometry; larger queues draw later.
    static constexpr int GeometryQueue = 2000;

    explicit Material(std::string shader = "Standard", std::string name = "Material");
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    int id() const { return _id; }
    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }
    const std::string& shader() const { return _shader; }
    void setShader(std::string value) { _shader = std::move(value); }
    int renderQueue() const { return _renderQueue; }
    void setRenderQueue(int value) { _renderQueue = value; }

    // "_Color", the tint flat-shaded meshes are drawn in (white unless set).
    Color color() const;
    void setColor(Color value);
    void SetColor(int id, Color value);
    void SetFloat(int id, float value);
    void SetVector(int id, Vector4 value);
    void SetTexture(int id, const Texture* value);
    Color GetColor(int id) const;
    float GetFloat(int id) const;
    Vector4 GetVector(int id) const;
    const Texture* GetTexture(int id) const;
    bool HasProperty(int id) const { return _properties.Has(id); }
    const ShaderProperties& properties() const { return _properties; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return _keywords; }
    void setShaderKeywords(std::vector<std::string> keywords);

    // Takes other's shader, queue, properties and keywords (not its name).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    int _id;
    std::string _shader;
    std::string _name;
    int _renderQueue = GeometryQueue;
    ShaderProperties _properties;
    std::vector<std::string> _keywords;
};

} // namespace Engine
