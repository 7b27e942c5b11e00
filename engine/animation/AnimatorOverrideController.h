#pragma once
// Wraps an animator controller and replaces the clips of named slots (the
// controller's own clip names) with other clips; every other slot plays
// the controller's clip. Setting a slot the controller does not know is
// kept but never played.

#include "engine/animation/AnimatorController.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller)
        : _controller(std::move(controller)) {}

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }
    const std::string& name() const { return _controller ? _controller->name : _empty; }

    void SetClip(const std::string& slot, std::shared_ptr<const AnimatorController::Clip> clip) {
        _overrides[slot] = std::move(clip);
    }
    // The controller's default clip of that name, whether overridden or not.
    bool HasDefaultClip(const std::string& slot) const { return _controller && _controller->FindClip(slot); }
    // The clip a slot plays now: its override, else the controller's.
    const AnimatorController::Clip* ClipFor(const std::string& slot) const {
        auto it = _overrides.find(slot);
        if (it != _overrides.end() && it->second) return it->second.get();
        return _controller ? _controller->FindClip(slot) : nullptr;
    }

private:
    std::shared_ptr<const AnimatorController> _controller;
    std::map<std::string, std::shared_ptr<const AnimatorController::Clip>> _overrides;
    std::string _empty;
};

} // namespace Engine
