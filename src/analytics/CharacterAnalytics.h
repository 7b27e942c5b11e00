#pragma once
// The Character analytics. Least form: it keeps the count of deaths
// reported and sends nothing yet; the analytics issue adds the events.

#include "analytics/ICharacterAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class CharacterAnalytics final : public ICharacterAnalytics {
public:
    void LogCharacterCaught(bool, float, float, int, const Level::LevelChunk*, const Level::LevelChunk*,
                            const std::string&, float, float) override {
        ++_caught;
    }
    int caughtCount() const { return _caught; }
    static void Reflect(Engine::TypeBuilder<CharacterAnalytics>& t);

private:
    int _caught = 0;
};

} // namespace Vellgate::Analytics
