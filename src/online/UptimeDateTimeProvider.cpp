#include "online/UptimeDateTimeProvider.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

UptimeDateTimeProvider::UptimeDateTimeProvider(std::shared_ptr<ISynchronizedDateTimeProvider> source)
    : _source(std::move(source)) {
    if (!_source) throw Engine::ArgumentNullError("source");
}

std::shared_future<bool> UptimeDateTimeProvider::SynchronizeAsync() {
    std::shared_future<bool> task = _source->SynchronizeAsync();
    // A source that answered at once is taken up at once; a later answer
    // is taken up by the next synchronisation request.
    if (task.wait_for(std::chrono::seconds(0)) == std::future_status::ready && task.get()) _synchronized = true;
    return task;
}

void UptimeDateTimeProvider::Reflect(Engine::TypeBuilder<UptimeDateTimeProvider>& t) {
    t.Name("UptimeDateTimeProvider")
        .Implements<ISynchronizedDateTimeProvider>()
        .Implements<IDateTimeProvider>()
        .Constructor<std::shared_ptr<ISynchronizedDateTimeProvider>>({"source"});
}

} // namespace Vellgate::Online
