#pragma once
// While alive, the engine's shared random generator draws from a stream of
// its own, seeded by the caller; the shared stream is put back as it was
// when this ends. Features that roll at moments the calendar picks (a new
// day's crates, a new week's gifts) use it, so a run's seeded level and
// spawns come out the same whether or not such a roll happened first.

#include "engine/base/Random.h"

#include <cstdint>

namespace Vellgate::Core::Util {

class IsolatedRandomStream {
public:
    explicit IsolatedRandomStream(std::int64_t seed) : _saved(Engine::Random::shared().state()) {
        Engine::Random::shared().InitState(static_cast<std::int32_t>(seed ^ (seed >> 32)));
    }
    ~IsolatedRandomStream() { Engine::Random::shared().setState(_saved); }
    IsolatedRandomStream(const IsolatedRandomStream&) = delete;
    IsolatedRandomStream& operator=(const IsolatedRandomStream&) = delete;

private:
    Engine::Random::State _saved;
};

} // namespace Vellgate::Core::Util
