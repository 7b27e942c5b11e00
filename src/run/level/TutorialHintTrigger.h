#pragma once
// A hint of the tutorial, on a trigger collider of a tutorial chunk: when
// the runner enters during a normal run, the normal run's in-run screen
// shows the text (Text) or the arrow turned by the rotation (Arrow) for
// the duration; in any other game mode nothing is shown.

#include "engine/physics/ITriggerReceiver.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

#include <cstdint>
#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::Run {
class GameMode;
}

namespace Vellgate::Run::Level {

class TutorialHintTrigger : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    enum class TutorialHints : std::int32_t { Arrow = 0, Text = 1 };

    // currentGameMode: the game mode of the application's run state.
    static void InitializeType(std::function<GameMode*()> currentGameMode,
                               Engine::Provider<Localization::IStrings> strings);

    TutorialHintTrigger() = default;
    TutorialHintTrigger(const TutorialHintTrigger& other)
        : Engine::Behaviour(other), Engine::ITriggerReceiver(), _hintType(other._hintType),
          _hintDuration(other._hintDuration), _arrowRotation(other._arrowRotation), _hintText(other._hintText) {}

    void OnTriggerEnter(Engine::Collider& other) override;

    TutorialHints _hintType = TutorialHints::Arrow;
    float _hintDuration = 1.0f;
    float _arrowRotation = 0.0f;
    Localization::StringIDKey _hintText;

    static void Reflect(Engine::TypeBuilder<TutorialHintTrigger>& t);

private:
    std::shared_ptr<Localization::IStrings> _strings;
};

} // namespace Vellgate::Run::Level
