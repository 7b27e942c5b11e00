/*
 * Answers video requests from a script, within the call itself.
 */
#include "shop/ScriptedAdSystem.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Shop {

void ScriptedAdSystem::TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) {
    // Recorded before the callback runs, so the callback already finds its own request in
    // requests(), and a nested request lands after it.
    _requests.emplace_back(source);
    const auto answer = _script.Take(CallName);
    const bool watched = !answer || (answer->kind == Engine::PlatformAnswer::Kind::Value && answer->text == "true");
    if (onFinished) onFinished(watched);
}

void ScriptedAdSystem::Reflect(Engine::TypeBuilder<ScriptedAdSystem>& t) {
    t.Name("ScriptedAdSystem").Implements<IAdSystem>();
}

} // namespace Vellgate::Shop
