// The envelope reader over arbitrary bytes: a payload or an engine error.
#include "core/streams/StreamExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <span>

using Vellgate::Core::Streams::StreamExtensions;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::MemoryStream stream(std::span<const std::uint8_t>(data, size));
    const std::uint8_t salt[] = {'s', 'a', 'l', 't'};
    try {
        // The callback drains the payload, so reading it is exercised along with opening the
        // envelope. Engine exceptions from either are an accepted answer; an exception of another
        // type escapes and ends the run.
        StreamExtensions::ReadTamperProofData(
            stream, salt, [](Engine::Stream& payload) { (void)StreamExtensions::ReadAllBytes(payload); });
    } catch (const Engine::Exception&) {
    }
    return 0;
}
