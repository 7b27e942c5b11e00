#pragma once
// Counters a pool's owner may feed to watch its use while developing:
// active and total instances and the highest active count seen. No pool
// operation feeds it by itself.

#include "engine/scene/Component.h"

namespace Vellgate::Core::Pools {

class PoolDebugMetrics final : public Engine::Component {
public:
    int activeCount() const { return _activeCount; }
    int totalCount() const { return _totalCount; }
    int highestActiveCount() const { return _highestActiveCount; }

    void OnCreateObject() {
        ++_activeCount;
        ++_totalCount;
        Raise();
    }
    void OnGetObject() {
        ++_activeCount;
        Raise();
    }
    void OnPutObject() { --_activeCount; }

private:
    void Raise() {
        if (_activeCount > _highestActiveCount) _highestActiveCount = _activeCount;
    }
    int _activeCount = 0;
    int _totalCount = 0;
    int _highestActiveCount = 0;
};

} // namespace Vellgate::Core::Pools
