#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "model/bin_archive.h"
#include "model/memory_archive_stream.h"

// What `write` puts into a fresh archive; the archive must not fail.
inline std::vector<std::uint8_t> Compose(const std::function<void(CBinArchive&)>& write) {
    CMemoryArchiveStream stream;
    CBinArchive archive(stream);
    write(archive);
    EXPECT_EQ(archive.GetStatus(), kArchiveOk);
    return stream.GetBytes();
}
