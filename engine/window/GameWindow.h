#pragma once
// The window a person plays in: an SDL window with an OpenGL 3.3 core
// context, showing the logical screen (Screen keeps its logical size, so
// layout and inch thresholds match headless) letterboxed into whatever
// size the window has. The GL back end draws at the size the screen takes
// in the window, in drawable pixels, and follows the window's resizes; it
// and the SDL input source are the window's.
//
// Attach plugs into a frame loop: SDL's events are pumped in the
// platform-events phase before the loop delivers its notices (a minimise
// pauses that very frame, a restore resumes, focus changes are posted, a
// close request quits), and after each frame the picture is presented.
// Vsync is used when the driver grants it; otherwise Present sleeps so
// frames come no faster than the target frame rate.
//
// Fails: Open returns null and says why (no video driver, no GL 3.3 core
// context, a shader that does not build); nothing else throws.

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class FrameLoop;
class GlRenderBackend;
class SdlInputSource;

struct WindowOptions {
    std::string title = "Vellgate";
    int logicalWidth = 1080;
    int logicalHeight = 1920;
    // The window's own size; 0 picks one that fits a desktop.
    int windowWidth = 0;
    int windowHeight = 0;
    bool hidden = false;
    bool vsync = true;
    int targetFrameRate = 60;
};

class GameWindow {
public:
    // Starts SDL's video with whatever driver it picks (or the one the
    // SDL_VIDEODRIVER hint names) and opens the window.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& whyNot);
    // The name of the video driver SDL would use, or empty when none starts.
    static std::string ProbeVideoDriver();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    const std::string& driver() const { return _driver; }
    std::string renderer() const;
    bool vsync() const { return _vsync; }
    GlRenderBackend& backend() { return *_backend; }
    SdlInputSource& input() { return *_input; }

    void Attach(FrameLoop& loop);
    // Sees every SDL event the window pumps, before the input source takes
    // it (the debug GUI's back end reads mouse and keys this way).
    void setEventObserver(std::function<void(const SDL_Event&)> observer) { _eventObserver = std::move(observer); }
    // The last frame the back end drew, as a PNG (what the window tests
    // compare). Fails: IOError naming the file when it cannot be written.
    void SaveScreenshot(const std::filesystem::path& file) const;
    // Pumps SDL's events now (the attached loop does it each frame).
    void PumpEvents();
    void Present();

    // Where the logical screen sits in the window, in window pixels
    // (origin top left).
    Rect letterbox() const;
    // The same in drawable pixels with GL's origin (bottom left): where,
    // and at what size, the back end's frame is shown.
    Rect drawnBox() const;
    Vector2 WindowToLogical(float x, float y) const;

private:
    GameWindow() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::string _driver;
    WindowOptions _options;
    bool _vsync = false;
    std::unique_ptr<GlRenderBackend> _backend;
    std::unique_ptr<SdlInputSource> _input;
    FrameLoop* _loop = nullptr;
    std::uint64_t _pumpHook = 0;
    std::uint64_t _presentHook = 0;
    std::function<void(const SDL_Event&)> _eventObserver;
    std::chrono::steady_clock::time_point _lastPresent{};
};

} // namespace Engine
