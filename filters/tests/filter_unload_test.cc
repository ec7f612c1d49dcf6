// Each filter library loaded, used and unloaded many times in one process,
// as the filter selector loads a filter for each conversion: what a filter
// kept for itself goes with it. The leak checker of the sanitised build
// finds what is left at the end; the allocator's count of bytes in use
// shows that nothing piles up on the way.

#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#endif

#include <cstddef>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/shared_library.h"
#include "platform/tests/temp_directory.h"

namespace {

using Entry = int (*)(const char*, const char*);

struct FilterLibrary {
    const char* name;
    const char* import_entry;
    const char* export_entry;
    const char* document;
};

const FilterLibrary kFilters[] = {
    {"libfltasc32.so", "ASCIN", "ASCOUT", "The cat sleeps.\nThe dog eats.\n"},
    {"libfltrtf32.so", "RICHIN", "RICHOUT",
     "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}{\\colortbl;\\red255\\green0\\blue0;}"
     "\\pard\\b The cat\\b0  sleeps.\\par}"},
    {"libflthtm32.so", "HTMIN", "HTMOUT",
     "<html><body><p>The <b>cat</b> sleeps.</p><p>The dog eats.</p></body></html>"},
};

// The heap's bytes in use, where the allocator tells them; 0 otherwise.
std::size_t BytesInUse() {
#if __has_include(<sanitizer/allocator_interface.h>) && defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}

// Loads the filter, reads the document into MDF and writes it back, and
// unloads the filter.
void ConvertOnce(const FilterLibrary& filter, const TempDirectory& work) {
    platform::SharedLibrary library(std::string(LV_RUN_DIR "/") + filter.name);
    ASSERT_TRUE(library.IsLoaded()) << filter.name;
    const auto import = reinterpret_cast<Entry>(library.FindSymbol(filter.import_entry));
    const auto write = reinterpret_cast<Entry>(library.FindSymbol(filter.export_entry));
    ASSERT_NE(import, nullptr);
    ASSERT_NE(write, nullptr);
    const std::string mdf = work / "document.mdf";
    ASSERT_EQ(import((work / "document").c_str(), mdf.c_str()), 0) << filter.name;
    ASSERT_EQ(write(mdf.c_str(), (work / "written").c_str()), 0) << filter.name;
}

class FilterUnloadTest : public testing::TestWithParam<FilterLibrary> {};

TEST_P(FilterUnloadTest, AFilterLoadedAndUnloadedAThousandTimesLeavesNothingBehind) {
    constexpr int kWarmUp = 50;
    constexpr int kRounds = 1000;
    const FilterLibrary& filter = GetParam();
    const TempDirectory work;
    work.Write("document", filter.document);
    std::size_t warm = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Every other round on a thread of its own, as a server's serving
        // thread converts.
        if (round % 2 == 0) {
            ASSERT_NO_FATAL_FAILURE(ConvertOnce(filter, work)) << "round " << round;
        } else {
            std::thread([&] { ConvertOnce(filter, work); }).join();
        }
        if (round + 1 == kWarmUp) {
            warm = BytesInUse();
        }
    }
    // Allowance for the allocator's own bookkeeping, far below what a leak
    // of even a few bytes a round adds over 950 rounds.
    EXPECT_LE(BytesInUse(), warm + 16 * 1024) << filter.name;
}

INSTANTIATE_TEST_SUITE_P(Filters, FilterUnloadTest, testing::ValuesIn(kFilters),
                         [](const testing::TestParamInfo<FilterLibrary>& info) {
                             return std::string(info.param.import_entry);
                         });

} // namespace
