#pragma once
// Posts one fixed brief (the text of _localizationStringIDKey) at the
// poster's default place and size, with its own instance as the source;
// bound to a button in the scenes. The poster and the texts come from the
// class's sources (InitializeType); without them it posts nothing.

#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Menu {

class IBriefPoster;

class SimpleBriefHelper : public Engine::Behaviour {
public:
    Localization::StringIDKey _localizationStringIDKey;

    void PostBrief();

    static void InitializeType(Engine::Provider<IBriefPoster> briefPoster,
                               Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<SimpleBriefHelper>& t);
};

} // namespace Vellgate::UI::Menu
