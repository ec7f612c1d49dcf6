/*
 * Loads the tables in the run directory for each language of the language table, through the
 * inflector and then the coded strings, and checks that both open without error and that the .idf
 * file exists.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "morphology/inflection/coded_string_table.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/table_file.h"

namespace {

// The tables that the build puts in the run directory load, for every
// language, with the first class (Unk., 1) in place.
TEST(ShippedTablesTest, EveryLanguageHasTablesThatLoad) {
    InitFileAreas(LV_RUN_DIR);
    for (const CLanguageInfo& language : LanguageTable()) {
        const std::string stem = language.file_stem.GetStr();
        // Both readers share this object, and each language gets a new one, so an error left by
        // one language cannot show up under the next.
        CTableFile table_file;
        const CInflector inflector(&table_file, nullptr, language.code);
        EXPECT_EQ(inflector.GetStatus(), 0) << stem;
        EXPECT_GE(inflector.GetCounts().classes, 1) << stem;
        EXPECT_EQ(inflector.GetHeader()[kHeaderRowsOffset], 0) << stem << ": class base of Unk.";
        const CCodedStringTable strings(&table_file, language.code);
        EXPECT_EQ(table_file.GetError(), 0) << stem;
        EXPECT_NE(strings.GetBody(), nullptr) << stem;
        EXPECT_TRUE(FileExists(AREA_HOME, language.file_stem + ".idf")) << stem;
    }
}

} // namespace
