#include "core/util/Comment.h"

#include "engine/loop/Console.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Core::Util {

void Comment::Awake() {
    if (_logType == LogType::Error) {
        // The game's tagged logging is not in place yet; this writes its
        // line format with the per-object suffix straight to the console.
        Engine::Console::LogError("[Comment:" + sceneObject()->name() + "] " + comment, this);
    }
    setEnabled(false);
}

} // namespace Vellgate::Core::Util
