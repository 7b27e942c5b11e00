#pragma once

namespace Engine {

// Single unloads every other scene (objects kept across loads stay) when
// the load completes; Additive keeps them.
enum class LoadSceneMode { Single, Additive };

} // namespace Engine
