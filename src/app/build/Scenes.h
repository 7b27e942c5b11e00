#pragma once
// Names of the two scenes the application frame opens by name.

namespace Vellgate::App::Build {

struct Scenes {
    static constexpr const char* EntryScene = "EntryScene";
    static constexpr const char* MainScene = "MainScene";
};

} // namespace Vellgate::App::Build
