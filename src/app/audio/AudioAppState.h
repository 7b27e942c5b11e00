#pragma once
// The application states that state-based audio tells apart. The state
// machine's adapter maps its state objects to these.

namespace Vellgate::App::Audio {

enum class AudioAppState {
    None,
    Loading,
    Menu,
    Run,
    GameOver,
};

} // namespace Vellgate::App::Audio
