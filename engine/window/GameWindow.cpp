/*
 * Opens an SDL window with a GL context and shows in it the frames a render back end draws
 * offscreen, fitted into a centred box with black around it. Open makes the video driver, window,
 * context, back end and input source in that order and gives up at the first that fails. Once
 * attached, the frame loop drives the rest: PumpEvents hands SDL's events to the input source or
 * the loop, and Present copies the finished frame to the window and paces it. Pointer positions
 * and the drawn picture agree because both take their geometry from letterbox.
 */
#include "engine/window/GameWindow.h"

#include "engine/loop/FrameLoop.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/PngFile.h"
#include "engine/window/SdlInputSource.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <exception>
#include <thread>

namespace Engine {

namespace {
// Before the loop delivers pause and focus notices, so a minimise pauses
// the frame it happened in.
constexpr int PumpOrder = PhaseOrder::ApplicationEvents - 50;
// After the render pipeline has handed over the frame's list.
constexpr int PresentOrder = 1000;
} // namespace

std::string GameWindow::ProbeVideoDriver() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& whyNot) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("no video driver: ") + SDL_GetError();
        return nullptr;
    }
    // From here on a failed step returns while w still owns what was made so far, so the
    // destructor frees it. whyNot is filled before that, while SDL's error text still belongs to
    // the failed call.
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->_options = options;
    const char* driver = SDL_GetCurrentVideoDriver();
    w->_driver = driver ? driver : "";
    // These attributes must be set before SDL_CreateWindow, which chooses the window's pixel
    // format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int ww = options.windowWidth, wh = options.windowHeight;
    if (ww <= 0 || wh <= 0) {
        // A portrait screen shown at a height that fits most desktops.
        wh = std::min(options.logicalHeight, 960);
        // A logical 1080 by 1920 gives a height of 960 and a width of 1080 * 960 / 1920 = 540. The
        // inner max keeps the division away from zero.
        ww = std::max(1, options.logicalWidth * wh / std::max(1, options.logicalHeight));
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    w->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (!w->_window) {
        whyNot = std::string("no window on driver ") + w->_driver + ": " + SDL_GetError();
        return nullptr;
    }
    w->_context = SDL_GL_CreateContext(w->_window);
    if (!w->_context) {
        whyNot = std::string("no OpenGL 3.3 core context on driver ") + w->_driver + ": " + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->_window, w->_context);
    if (epoxy_gl_version() < 33 || !epoxy_is_desktop_gl()) {
        whyNot = "the OpenGL context is older than 3.3 core";
        return nullptr;
    }
    // The driver may refuse the swap interval, so _vsync records what was granted, not what was
    // asked; Present sleeps only when it is false.
    w->_vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!w->_vsync) SDL_GL_SetSwapInterval(0);
    try {
        // Drawn at the size the screen takes in the window, in drawable
        // pixels: no more pixels are drawn than are shown.
        const Rect box = w->drawnBox();
        w->_backend = std::make_unique<GlRenderBackend>(static_cast<int>(box.width), static_cast<int>(box.height));
    } catch (const std::exception& e) {
        whyNot = e.what();
        return nullptr;
    }
    // The callback holds the plain address of the window object, which stays the same when the
    // unique_ptr is handed to the caller.
    GameWindow* self = w.get();
    w->_input =
        std::make_unique<SdlInputSource>([self](float x, float y) { return self->WindowToLogical(x, y); }, ww, wh);
    w->_lastPresent = std::chrono::steady_clock::now();
    return w;
}

GameWindow::~GameWindow() {
    // The pointer is compared before it is followed, so a loop that is no longer the active one is
    // left untouched.
    if (_loop && FrameLoop::active() == _loop) {
        _loop->RemovePhaseHook(_pumpHook);
        _loop->RemovePhaseHook(_presentHook);
    }
    // The back end deletes its GL objects in its destructor, so it has to go while the context
    // still exists.
    _backend.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
}

std::string GameWindow::renderer() const {
    const auto* name = glGetString(GL_RENDERER);
    const auto* version = glGetString(GL_VERSION);
    return std::string(name ? reinterpret_cast<const char*>(name) : "?") + ", " +
           (version ? reinterpret_cast<const char*>(version) : "?");
}

// The smaller of the two ratios fits the whole screen. A 1000 by 960 window with a 1080 by 1920
// screen gives min(0.926, 0.5) = 0.5, so the box is 540 by 960 with 230 units left free on either
// side.
Rect GameWindow::letterbox() const {
    int ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(_window, &ww, &wh);
    int sw = 0, sh = 0;
    SDL_GetWindowSize(_window, &sw, &sh);
    // Window coordinates of events are in window units, not drawable pixels.
    const float w = static_cast<float>(sw > 0 ? sw : ww), h = static_cast<float>(sh > 0 ? sh : wh);
    const float lw = static_cast<float>(_options.logicalWidth), lh = static_cast<float>(_options.logicalHeight);
    const float scale = std::min(w / lw, h / lh);
    const float bw = lw * scale, bh = lh * scale;
    return {(w - bw) * 0.5f, (h - bh) * 0.5f, bw, bh};
}

Rect GameWindow::drawnBox() const {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(_window, &dw, &dh);
    int sw = 0, sh = 0;
    SDL_GetWindowSize(_window, &sw, &sh);
    const Rect box = letterbox();
    // k turns window units into drawable pixels: a window 1000 units wide with 2000 drawable
    // pixels gives 2, and a box 540 wide becomes 1080.
    const float k = sw > 0 ? static_cast<float>(dw) / static_cast<float>(sw) : 1.0f;
    // Window y runs down, GL's up; at least one pixel either way.
    const float width = std::max(1.0f, std::round(box.width * k));
    const float height = std::max(1.0f, std::round(box.height * k));
    const float x = std::round(box.x * k);
    const float y = std::max(0.0f, static_cast<float>(dh) - std::round((box.y + box.height) * k));
    return {x, y, width, height};
}

// Undoes the letterbox and flips y, since logical y runs up. With a box at (230, 0) of 540 by 960,
// the window point (230, 0) becomes (0, 1920). Points on the bars give values outside the logical
// screen.
Vector2 GameWindow::WindowToLogical(float x, float y) const {
    const Rect box = letterbox();
    const float lw = static_cast<float>(_options.logicalWidth), lh = static_cast<float>(_options.logicalHeight);
    return {(x - box.x) * lw / box.width, lh - (y - box.y) * lh / box.height};
}

void GameWindow::SaveScreenshot(const std::filesystem::path& file) const {
    PngFile::Write(file, RgbaImage{_backend->width(), _backend->height(), _backend->ReadPixels()});
}

void GameWindow::Attach(FrameLoop& loop) {
    _loop = &loop;
    _pumpHook = loop.AddPhaseHook(FramePhase::PlatformEvents, PumpOrder, [this] { PumpEvents(); });
    _presentHook = loop.AddPhaseHook(FramePhase::Render, PresentOrder, [this] { Present(); });
}

void GameWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (_eventObserver) _eventObserver(e);
        // An event the input source takes goes no further; what is left is checked for a close
        // request and window changes.
        if (_input->Take(e)) continue;
        if (e.type == SDL_QUIT) {
            if (_loop) _loop->Quit(0);
        } else if (e.type == SDL_WINDOWEVENT && _loop) {
            switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                _loop->PostPause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                _loop->PostPause(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _loop->PostFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _loop->PostFocus(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                _input->setWindowSize(e.window.data1, e.window.data2);
                break;
            default:
                break;
            }
        }
    }
}

void GameWindow::Present() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(_window, &dw, &dh);
    const Rect box = drawnBox();
    const int w = static_cast<int>(box.width), h = static_cast<int>(box.height);
    const int x0 = static_cast<int>(box.x), y0 = static_cast<int>(box.y);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The whole drawable is cleared, not just the box, which is what paints the bars black.
    glClear(GL_COLOR_BUFFER_BIT);
    // The frame was drawn at the box's size, unless the window changed size
    // since: then it is stretched once and the next frame is drawn anew.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _backend->framebuffer());
    const bool same = _backend->width() == w && _backend->height() == h;
    glBlitFramebuffer(0, 0, _backend->width(), _backend->height(), x0, y0, x0 + w, y0 + h, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(_window);
    // Resize gives the frame buffer new storage and so loses its picture; it must wait until the
    // blit has used it.
    if (!same) _backend->Resize(w, h);
    if (!_vsync && _options.targetFrameRate > 0) {
        const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / _options.targetFrameRate));
        const auto due = _lastPresent + frame;
        const auto now = std::chrono::steady_clock::now();
        if (due > now) std::this_thread::sleep_until(due);
        // A late frame restarts the schedule from now. At 60 frames a second, with the last one at
        // 100 ms, a frame ready at 110 waits until about 116.7, while one ready at 130 goes out at
        // once and the next is due at about 146.7.
        _lastPresent = std::max(due, now);
    }
}

} // namespace Engine
