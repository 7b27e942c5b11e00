/*
 * Records the unscaled duration of each frame in a ring of 60 samples and draws figures derived
 * from them. Update fills the ring even while the monitor is hidden, so the figures are ready once
 * it is shown. Drawing is driven separately, by the GUI event that OnEnable subscribes to and
 * OnDisable leaves.
 */
#ifdef VG_DEVELOPMENT_BUILD
#include "debug/tools/PerformanceMonitor.h"

#include "engine/base/Rect.h"
#include "engine/debug/Gui.h"
#include "engine/debug/wrappers/GUIArea.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vellgate::Debug {

namespace {
std::function<Engine::Gui*()>& GuiProvider() {
    static std::function<Engine::Gui*()> provider;
    return provider;
}
} // namespace

void PerformanceMonitor::InitializeType(std::function<Engine::Gui*()> gui) { GuiProvider() = std::move(gui); }

void PerformanceMonitor::OnEnable() {
    Engine::Gui* gui = GuiProvider() ? GuiProvider()() : nullptr;
    if (gui) _pass = gui->onGui().Subscribe([this](Engine::Gui& g) { Draw(g); });
}

void PerformanceMonitor::OnDisable() { _pass.Unsubscribe(); }

void PerformanceMonitor::Update() {
    _frameTimes[static_cast<std::size_t>(_next)] = Engine::Time::unscaledDeltaTime();
    // After slot 59 the index returns to 0 and overwrites the oldest sample, while _count stays at
    // 60.
    _next = (_next + 1) % static_cast<int>(_frameTimes.size());
    _count = std::min(_count + 1, static_cast<int>(_frameTimes.size()));
}

float PerformanceMonitor::framesPerSecond() const {
    float total = 0.0f;
    for (int i = 0; i < _count; ++i)
        total += _frameTimes[static_cast<std::size_t>(i)];
    // Samples divided by their sum: 60 frames of 0.02 s total 1.2 s and give 50. An empty ring
    // gives 0.
    return total > 0.0f ? static_cast<float>(_count) / total : 0.0f;
}

void PerformanceMonitor::Draw(Engine::Gui& gui) {
    if (!_shown) return;
    const Engine::ImmediateGuiWrappers::GUIArea area(gui, Engine::Rect{10, 10, 300, 120});
    gui.Label(fmt::format("FPS: {:.1f}", framesPerSecond()));
    // On an empty range min_element returns the end, which must not be dereferenced, hence the
    // _count test.
    if (_advanced != AdvancedState::Full || _count == 0) return;
    const auto begin = _frameTimes.begin(), end = _frameTimes.begin() + _count;
    const float lowest = *std::min_element(begin, end), highest = *std::max_element(begin, end);
    gui.Label(fmt::format("ms: {:.1f} / {:.1f} / {:.1f}", lowest * 1000.0f,
                          1000.0f / std::max(framesPerSecond(), 0.001f), highest * 1000.0f));
}

void PerformanceMonitor::Reflect(Engine::TypeBuilder<PerformanceMonitor>& t) {
    t.Name("PerformanceMonitor").Field("_shown", &PerformanceMonitor::_shown);
}

} // namespace Vellgate::Debug

#endif
