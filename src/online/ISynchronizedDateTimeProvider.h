#pragma once
// A clock anchored to a trusted time source (network time). Until the
// first synchronisation succeeds it reports the device's time.
//
// SynchronizeAsync starts one synchronisation (or joins the one running)
// and returns its task: true when the clock was corrected, false when the
// source did not answer or failed. The task may complete on another thread;
// callers poll it. isSynchronizing says whether one is running, so a
// caller can wait for it without starting another.

#include "online/IDateTimeProvider.h"

#include <future>

namespace Vellgate::Online {

class ISynchronizedDateTimeProvider : public IDateTimeProvider {
public:
    virtual bool isSynchronized() const = 0;
    virtual bool isSynchronizing() const = 0;
    virtual std::shared_future<bool> SynchronizeAsync() = 0;
};

} // namespace Vellgate::Online
