/*
 * Gathers a fixed byte count out of partial reads.
 */
#include "core/stream.h"

bool ReadExactly(CStream& stream, void* buffer, std::uint32_t count) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::uint32_t done = 0;
    while (done < count) {
        std::uint32_t got = 0;
        stream.ReadSome(bytes + done, count - done, got);
        // An empty read must end the loop, which would otherwise never advance.
        if (stream.GetError() != FILE_OK || got == 0) {
            return false;
        }
        done += got;
    }
    return true;
}
