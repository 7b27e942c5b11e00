#pragma once
// The Character analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ICharacterAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class CharacterAnalytics final : public ICharacterAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<CharacterAnalytics>& t);
};

} // namespace Vellgate::Analytics
