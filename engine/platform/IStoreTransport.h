#pragma once
// How the store stand-in reaches its store: one exchange per operation
// ("initialize", "products", "purchase", "confirm", "restore"), a request
// text sent and an answer text received (StoreWire records). The composition
// root hands in a transport over the network; tests hand in one of their
// own. The answer must arrive on the main thread; ok is false when no answer
// came (refused, cut short, not 200).

#include <functional>
#include <string>

namespace Engine {

class IStoreTransport {
public:
    using Answer = std::function<void(bool ok, std::string body)>;

    virtual ~IStoreTransport() = default;
    virtual void Send(const std::string& operation, std::string body, Answer answer) = 0;
};

} // namespace Engine
