#pragma once
// An animator controller as content writes it: the parameters, clips and
// states of AnimatorController by value, turned into the shared controller
// that animators play on first use (once per asset, so every animator
// that references the asset shares one controller).

#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AnimatorControllerAsset {
public:
    std::string name;
    std::vector<AnimatorController::Parameter> parameters;
    std::vector<AnimatorController::Clip> clips;
    std::vector<AnimatorController::State> states;

    const std::shared_ptr<const AnimatorController>& controller() const;

private:
    mutable std::shared_ptr<const AnimatorController> _controller;
};

} // namespace Engine
