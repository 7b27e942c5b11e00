#pragma once
// The colour format of a render texture. Default is the platform's
// low-dynamic-range colour format (8 bits a channel here); DefaultHDR the
// floating-point one a back end may fall back from.

namespace Engine {

enum class RenderTextureFormat { Default, ARGB32, DefaultHDR };

} // namespace Engine
