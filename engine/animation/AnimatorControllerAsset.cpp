/*
 * Copies the asset's lists into one controller on the first call and caches it, so changes made to
 * those lists after that call do not reach it.
 */
#include "engine/animation/AnimatorControllerAsset.h"

namespace Engine {

const std::shared_ptr<const AnimatorController>& AnimatorControllerAsset::controller() const {
    if (_controller) return _controller;
    auto built = std::make_shared<AnimatorController>();
    built->name = name;
    built->parameters = parameters;
    for (const AnimatorController::Clip& clip : clips)
        built->clips.push_back(std::make_shared<AnimatorController::Clip>(clip));
    built->states = states;
    _controller = std::move(built);
    return _controller;
}

} // namespace Engine
