#pragma once
// An infinite-powerup service whose open windows the test sets: names with
// their seconds left, in the order the service lists them (a window with
// no time left is closed).

#include "engine/base/Event.h"
#include "engine/base/TimeSpan.h"
#include "interactables/IInfinitePowerupService.h"

#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Tests {

class InfinitePowerupWindows final : public Interactables::IInfinitePowerupService {
public:
    std::vector<std::string> activeInfinitePowerups() override {
        std::vector<std::string> open;
        for (const auto& [name, left] : ordered)
            if (left > 0.0) open.push_back(name);
        return open;
    }
    Engine::EventView<const std::string&> onActivateInfiniteDuration() override { return _activated.view(); }
    void ActivateInfiniteDuration(const std::string&, Engine::TimeSpan) override {}
    void DeactivateInfiniteDuration(const std::string&) override {}
    Engine::TimeSpan GetTimeLeft(const std::string& name) const override {
        for (const auto& [open, left] : ordered)
            if (open == name) return Engine::TimeSpan::FromSeconds(left > 0.0 ? left : 0.0);
        return Engine::TimeSpan::Zero;
    }
    std::vector<std::pair<std::string, double>> ordered;

private:
    Engine::Event<const std::string&> _activated;
};

} // namespace Vellgate::Tests
