#pragma once
// The platform's advertising-id client, reached through the engine's bridge
// to the mobile platform's classes. Called on a worker thread, in this
// order: AttachCurrentThread; when it returned 0, ReadAdvertisingInfo, then
// DetachCurrentThread. ReadAdvertisingInfo releases every platform object
// it obtains before it returns or throws. Desktop builds have no client.

namespace Vellgate::Core::Util {

class AdvertisingInfo;

class IAdvertisingIdClient {
public:
    virtual ~IAdvertisingIdClient() = default;
    // 0 on success, else the platform's error code.
    virtual int AttachCurrentThread() = 0;
    // Throws whatever the platform raises.
    virtual AdvertisingInfo ReadAdvertisingInfo() = 0;
    virtual void DetachCurrentThread() = 0;
};

} // namespace Vellgate::Core::Util
