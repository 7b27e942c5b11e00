#pragma once
// How a sound definition plays: once per play on a fresh source (OneShot),
// once on the instance's own source so a new play cuts the old one
// (Interrupted), or looping until stopped (Loop).

namespace Vellgate::App::Audio {

enum class AudioPlayMode {
    OneShot,
    Interrupted,
    Loop,
};

} // namespace Vellgate::App::Audio
