#pragma once
// A hidden window on SDL's offscreen driver (EGL on Mesa's software
// rasteriser in CI): the GL tests need no GPU and no display. Without a
// GL 3.3 core context the tests fail, saying why.

#include "engine/render/Screen.h"
#include "engine/window/GameWindow.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <memory>
#include <string>

// The logical screen a window test lays out for (its window's size).
inline void ConfigureScreen(int width, int height) {
    Engine::Screen::Device device;
    device.width = width;
    device.height = height;
    Engine::Screen::Configure(device);
}

inline std::unique_ptr<Engine::GameWindow> OpenOffscreenWindow(int width, int height, std::string& whyNot) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    Engine::WindowOptions options;
    options.logicalWidth = options.windowWidth = width;
    options.logicalHeight = options.windowHeight = height;
    options.hidden = true;
    options.vsync = false;
    options.targetFrameRate = 0;
    return Engine::GameWindow::Open(options, whyNot);
}
