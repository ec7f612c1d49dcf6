/*
 * Runs a table of codes through MapFileError: 1 to 5 turn into the MDF codes beside them, while 0,
 * a code that is already MDF's, and the unlisted 6 come back unchanged.
 */
#include <gtest/gtest.h>

#include "documents/mdf_status.h"
#include "filters/mdf/map_file_error.h"

namespace {

TEST(MapFileErrorTest, FileLayerErrorsBecomeMdfCodes) {
    const std::int32_t cases[][2] = {
        {1, MDF_READERROR},
        {2, MDF_WRITEFAILED},
        {3, MDF_FILEOPENFAILED},
        {4, MDF_SEEKERROR},
        {5, MDF_MEMORYALLOCERROR},
        {0, 0},
        {MDF_INPUTFILEOPENERROR, MDF_INPUTFILEOPENERROR},
        {6, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapFileError(c[0]), c[1]) << c[0];
    }
}

} // namespace
