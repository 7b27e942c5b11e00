#pragma once
// A clock anchored to a trusted time source (network time). Until the
// first synchronisation succeeds it reports the device's time.
//
// SynchronizeAsync starts one synchronisation and returns its task: true
// when the clock was corrected, false when the source did not answer or
// failed. The task may complete on another thread; callers poll it.

#include "online/IDateTimeProvider.h"

#include <future>

namespace Vellgate::Online {

class ISynchronizedDateTimeProvider : public IDateTimeProvider {
public:
    virtual bool isSynchronized() const = 0;
    virtual std::shared_future<bool> SynchronizeAsync() = 0;
};

} // namespace Vellgate::Online
