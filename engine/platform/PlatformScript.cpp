#include "engine/platform/PlatformScript.h"

namespace Engine {

void PlatformScript::Enqueue(std::string name, PlatformAnswer answer) {
    std::lock_guard lock(_mutex);
    _answers[std::move(name)].push_back(std::move(answer));
}

std::optional<PlatformAnswer> PlatformScript::Take(std::string_view name) {
    std::lock_guard lock(_mutex);
    auto it = _answers.find(name);
    if (it == _answers.end() || it->second.empty()) return std::nullopt;
    PlatformAnswer answer = std::move(it->second.front());
    it->second.pop_front();
    return answer;
}

std::size_t PlatformScript::pendingCount(std::string_view name) const {
    std::lock_guard lock(_mutex);
    auto it = _answers.find(name);
    return it == _answers.end() ? 0 : it->second.size();
}

void PlatformScript::Clear() {
    std::lock_guard lock(_mutex);
    _answers.clear();
}

} // namespace Engine
