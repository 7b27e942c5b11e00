#include "online/NtpDateTimeProvider.h"

#include "engine/platform/MachineClock.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

Engine::DateTime NtpDateTimeProvider::utcNow() const { return Engine::MachineClock().utcNow(); }

std::shared_future<bool> NtpDateTimeProvider::SynchronizeAsync() {
    std::promise<bool> result;
    result.set_value(false);
    return result.get_future().share();
}

void NtpDateTimeProvider::Reflect(Engine::TypeBuilder<NtpDateTimeProvider>& t) {
    t.Name("NtpDateTimeProvider").Implements<ISynchronizedDateTimeProvider>().Implements<IDateTimeProvider>();
}

} // namespace Vellgate::Online
