#pragma once
// A small ordered set of shader property values keyed by property id, the
// storage of materials, property blocks and the shader globals. Floats and
// colours are kept as 4-vectors (a float in x); textures as pointers the
// owner keeps alive. Entries stay in the order they were first set, so
// descriptions and draw-list dumps are stable.

#include "engine/base/Math.h"

#include <vector>

namespace Engine {

class Texture;

class ShaderProperties {
public:
    enum class Kind { Float, Vector, Color, Texture };
    struct Entry {
        int id;
        Kind kind;
        Vector4 value;
        const Texture* texture;
    };

    void Set(int id, Kind kind, Vector4 value);
    void SetTexture(int id, const Texture* texture);
    // Null when id was never set.
    const Entry* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    Vector4 GetVector(int id, Vector4 fallback = Vector4(0.0f)) const;
    const Texture* GetTexture(int id) const;

    bool empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }
    const std::vector<Entry>& entries() const { return _entries; }
    // Copies other's values over this one's, keeping the storage.
    void Assign(const ShaderProperties& other) { _entries = other._entries; }

    friend bool operator==(const ShaderProperties& a, const ShaderProperties& b);

private:
    Entry& Slot(int id);

    std::vector<Entry> _entries;
};

} // namespace Engine
