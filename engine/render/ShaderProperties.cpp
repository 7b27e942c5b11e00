/*
 * Stores shader values as a flat list with one entry per id, searched from the front. Setters
 * overwrite or append through Slot, while getters use Find and never add.
 */
#include "engine/render/ShaderProperties.h"

namespace Engine {

// The reference holds only until another new id is appended.
ShaderProperties::Entry& ShaderProperties::Slot(int id) {
    for (Entry& e : _entries)
        if (e.id == id) return e;
    _entries.push_back(Entry{id, Kind::Float, Vector4(0.0f), nullptr});
    return _entries.back();
}

void ShaderProperties::Set(int id, Kind kind, Vector4 value) {
    Entry& e = Slot(id);
    e.kind = kind;
    e.value = value;
    // Clears the unused half, so a leftover texture cannot make equal values compare as different.
    e.texture = nullptr;
}

void ShaderProperties::SetTexture(int id, const Texture* texture) {
    Entry& e = Slot(id);
    e.kind = Kind::Texture;
    e.value = Vector4(0.0f);
    e.texture = texture;
}

const ShaderProperties::Entry* ShaderProperties::Find(int id) const {
    for (const Entry& e : _entries)
        if (e.id == id) return &e;
    return nullptr;
}

Vector4 ShaderProperties::GetVector(int id, Vector4 fallback) const {
    const Entry* e = Find(id);
    // Float, Vector and Color entries all read back as their raw vector; a texture entry gives the
    // fallback.
    return e && e->kind != Kind::Texture ? e->value : fallback;
}

const Texture* ShaderProperties::GetTexture(int id) const {
    const Entry* e = Find(id);
    return e && e->kind == Kind::Texture ? e->texture : nullptr;
}

bool operator==(const ShaderProperties& a, const ShaderProperties& b) {
    if (a._entries.size() != b._entries.size()) return false;
    // Compares by position, so the order in which ids were first set counts too.
    for (std::size_t i = 0; i < a._entries.size(); ++i) {
        const auto& x = a._entries[i];
        const auto& y = b._entries[i];
        if (x.id != y.id || x.kind != y.kind || x.value != y.value || x.texture != y.texture) return false;
    }
    return true;
}

} // namespace Engine
