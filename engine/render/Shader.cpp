/*
 * Gives property names their ids and keeps one process-wide ShaderProperties set for the globals.
 * The setters pack each number or colour into a Vector4 under its id, and the getters unpack it
 * again. Names and values live in separate statics, so clearing the values leaves the ids valid.
 */
#include "engine/render/Shader.h"

#include "engine/base/Errors.h"
#include "engine/render/ShaderProperties.h"

#include <map>
#include <vector>

namespace Engine {

namespace {

struct PropertyNames {
    // std::less<> lets a string_view be looked up without building a string first.
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

ShaderProperties& Globals() {
    static ShaderProperties globals;
    return globals;
}

} // namespace

int Shader::PropertyToID(std::string_view name) {
    if (name.empty()) throw ArgumentError("A property name cannot be empty.", "name");
    PropertyNames& n = Names();
    auto found = n.ids.find(name);
    if (found != n.ids.end()) return found->second;
    // Ids count up from 1 in order of first use: the third new name gets 3 and sits at names[2].
    // Both containers must grow together for IDToName to work.
    const int id = static_cast<int>(n.names.size()) + 1;
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

// The reference may point into the names vector, which a new name can reallocate, so copy the
// string to keep it.
const std::string& Shader::IDToName(int id) {
    static const std::string none;
    const PropertyNames& n = Names();
    if (id < 1 || id > static_cast<int>(n.names.size())) return none;
    return n.names[static_cast<std::size_t>(id - 1)];
}

void Shader::SetGlobalFloat(int id, float value) {
    Globals().Set(id, ShaderProperties::Kind::Float, Vector4(value, 0.0f, 0.0f, 0.0f));
}
void Shader::SetGlobalVector(int id, Vector4 value) { Globals().Set(id, ShaderProperties::Kind::Vector, value); }
void Shader::SetGlobalColor(int id, Color value) {
    Globals().Set(id, ShaderProperties::Kind::Color, Vector4(value.r, value.g, value.b, value.a));
}
void Shader::SetGlobalTexture(int id, const Texture* value) { Globals().SetTexture(id, value); }
float Shader::GetGlobalFloat(int id) { return Globals().GetVector(id).x; }
Vector4 Shader::GetGlobalVector(int id) { return Globals().GetVector(id); }
Color Shader::GetGlobalColor(int id) {
    const Vector4 v = Globals().GetVector(id);
    return Color(v.x, v.y, v.z, v.w);
}
const Texture* Shader::GetGlobalTexture(int id) { return Globals().GetTexture(id); }
const ShaderProperties& Shader::globals() { return Globals(); }
void Shader::ResetGlobalsForTests() { Globals().Clear(); }

} // namespace Engine
