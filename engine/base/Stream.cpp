/*
 * Builds the byte-wise, exact-length and copying helpers on the virtual Read and Write alone, so a
 * concrete stream gets them without code of its own.
 */
#include "engine/base/Stream.h"

#include "engine/base/Errors.h"

#include <vector>

namespace Engine {

int Stream::ReadByte() {
    std::uint8_t b = 0;
    // The byte is unsigned, so 0xFF comes back as 255 and cannot be mistaken for the -1 at the
    // end.
    return Read(std::span<std::uint8_t>(&b, 1)) == 1 ? b : -1;
}

void Stream::WriteByte(std::uint8_t value) { Write(std::span<const std::uint8_t>(&value, 1)); }

void Stream::ReadExactly(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        // Read may return fewer bytes than asked, so the rest is asked for again. An empty buffer
        // returns without a read.
        std::size_t n = Read(buffer.subspan(done));
        if (n == 0) throw EndOfStreamError();
        done += n;
    }
}

void Stream::CopyTo(Stream& destination, std::size_t bufferSize) {
    // A size of 0 becomes 1, since reading into an empty buffer would return 0 and look like the
    // end.
    std::vector<std::uint8_t> buf(bufferSize == 0 ? 1 : bufferSize);
    for (;;) {
        std::size_t n = Read(buf);
        if (n == 0) break;
        destination.Write(std::span<const std::uint8_t>(buf.data(), n));
    }
}

} // namespace Engine
