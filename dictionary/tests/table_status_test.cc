#include "dictionary/table_status.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(TableStatusTest, NamesEveryCodeThatHasOne) {
    const std::pair<std::int32_t, std::string> cases[] = {
        {TBL_ENDOFTABLE, "TBL_ENDOFTABLE"},
        {TBL_RECNOTFOUND, "TBL_RECNOTFOUND"},
        {15, "TBL_MEMORY"},
        {16, "TBL_BAD_VERSION"},
        {26, "TBL_NOT_CTREE_FILE"},
        {35, "TBL_DATA_ALREADY_LOCKED"},
        {47, "TBL_BAD_DELETE_PARAMETERS"},
        {0, ""},
        {1, ""},
        {48, ""},
        {101, ""},
        {-2, ""},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(TableStatusName(code), name) << code;
    }
}

} // namespace
