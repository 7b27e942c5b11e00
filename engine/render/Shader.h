#pragma once
// Shader property names and the process-wide shader globals. A property is
// addressed by an id that PropertyToID gives once per name (the same name
// always has the same id within a process; callers keep it in a class-wide
// field instead of looking the name up every frame). The globals outlive
// scenes; the last writer wins. Every draw reads them; materials and
// property blocks override them per draw.
//
// Fails: an empty name throws ArgumentError("name"). Nothing else throws.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace Engine {

class ShaderProperties;
class Texture;

class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name an id was made for; empty for an unknown id.
    static const std::string& IDToName(int id);

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalVector(int id, Vector4 value);
    static void SetGlobalColor(int id, Color value);
    static void SetGlobalTexture(int id, const Texture* value);
    static float GetGlobalFloat(int id);
    static Vector4 GetGlobalVector(int id);
    static Color GetGlobalColor(int id);
    static const Texture* GetGlobalTexture(int id);

    static const ShaderProperties& globals();
    // Forgets every global value (the ids stay); for tests.
    static void ResetGlobalsForTests();
};

} // namespace Engine
