/*
 * Checks that CFormIndexUndo puts a form index back as it was before a change. Keep has to come
 * before the merge, since it notes the list the key has at that moment; Restore then writes back
 * what was noted. Results are read with GetExactForms, which does not fall back from a possessive
 * to the plain key.
 */
#include "dictionary/form_index_undo.h"

#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/form_index_table.h"
#include "platform/tests/temp_directory.h"

namespace {

CTaggedTextList ListOf(const char* text, std::int32_t number) {
    CTaggedTextList list;
    list.Append(CTaggedText{number, 1, 1, text});
    return list;
}

// The texts of exactly `key`, ';' between them, or "missing".
std::string ExactForms(CFormIndexTable& index, const char* key) {
    CDynString sought = key;
    CTaggedTextList list;
    if (!index.GetExactForms(sought, list)) {
        return index.GetStatus() == 0 ? "missing" : "status " + std::to_string(index.GetStatus());
    }
    std::string text;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        text += (i == 0 ? "" : ";") + std::string(list.GetAt(i).text.GetStr());
    }
    return text;
}

TEST(FormIndexUndoTest, RestoreGivesEveryKeptKeyItsListBack) {
    TempDirectory dir;
    CFormIndexTable index(-1, (dir.Path() + "\\ENSP").c_str(), kLangEnglish, true);
    ASSERT_TRUE(index.IsOpen());
    ASSERT_TRUE(index.MergeForms("WENT", ListOf("GO", 1)));

    CFormIndexUndo undo(&index);
    ASSERT_TRUE(undo.Keep("WENT"));
    // GONE has no list yet, so its absence is what is kept, and Restore has to take the key out
    // again.
    ASSERT_TRUE(undo.Keep("GONE"));
    ASSERT_TRUE(index.MergeForms("WENT", ListOf("WEND", 2)));
    ASSERT_TRUE(index.MergeForms("GONE", ListOf("GO", 1)));
    undo.Restore();

    EXPECT_EQ(index.GetStatus(), 0);
    EXPECT_EQ(ExactForms(index, "WENT"), "GO");
    EXPECT_EQ(ExactForms(index, "GONE"), "missing");
}

TEST(FormIndexUndoTest, AnEnglishPossessiveKeepsItsOwnList) {
    TempDirectory dir;
    CFormIndexTable index(-1, (dir.Path() + "\\ENSP").c_str(), kLangEnglish, true);
    ASSERT_TRUE(index.IsOpen());
    ASSERT_TRUE(index.MergeForms("DOGS", ListOf("DOG", 1)));

    // A change of "DOGS'" that fails after it was filed.
    CFormIndexUndo undo(&index);
    // GetForms would answer this key with the list of DOGS. Keeping that answer would make Restore
    // file DOG under "DOGS'", a key that had no list of its own.
    ASSERT_TRUE(undo.Keep("DOGS'"));
    ASSERT_TRUE(index.MergeForms("DOGS'", ListOf("DOG", 2)));
    undo.Restore();

    EXPECT_EQ(ExactForms(index, "DOGS'"), "missing");
    EXPECT_EQ(ExactForms(index, "DOGS"), "DOG");
}

} // namespace
