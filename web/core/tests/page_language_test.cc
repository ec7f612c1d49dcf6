// The language a page declares, which the page dialog selects first.
#include "web/core/page_language.h"

#include <gtest/gtest.h>

#include <string>

#include "core/file_area.h"
#include "platform/tests/temp_directory.h"

namespace {

TEST(PageLanguageTest, TheHtmlTagDecidesThenTheContentLanguageMeta) {
    struct Case {
        const char* head;
        std::int32_t language;
    };
    const Case cases[] = {
        {"<!DOCTYPE html><html lang=\"en\"><head><title>T</title>", 9},
        {"<HTML LANG=es-ES>", 10},
        {"<html lang='pt-BR' dir=ltr>", 22},
        {"<html xml:lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\">", 12},
        {"<html><head><meta http-equiv=\"Content-Language\" content=\"de, en\"></head>", 7},
        {"<html><head><META HTTP-EQUIV=content-language CONTENT=IT></head>", 16},
        // The HTML tag's own language wins, even one the suite does not
        // translate.
        {"<html lang=\"en\"><meta http-equiv=\"Content-Language\" content=\"es\">", 9},
        {"<html lang=\"ja\"><meta http-equiv=\"Content-Language\" content=\"es\">", 0},
        {"<html lang=\"\">", 0},
        // Other metas, comments, the body and a tag cut short say nothing.
        {"<html><meta name=\"language\" content=\"es\"><meta charset=\"utf-8\">", 0},
        {"<!-- <html lang=\"es\"> --><html>", 0},
        {"<html><body><meta http-equiv=\"Content-Language\" content=\"es\">", 0},
        {"<html lang=\"es\"", 0},
        {"", 0},
        {"plain text, no markup", 0},
    };
    for (const Case& row : cases)
        EXPECT_EQ(DeclaredPageLanguage(row.head), row.language) << row.head;
}

TEST(PageLanguageTest, ASavedPageIsReadFromItsFile) {
    TempDirectory dir;
    InitFileAreas((dir.Path() + "/").c_str());
    dir.Write("page.htm", "<html lang=\"fr\"><head><title>T</title></head><body></body></html>");
    EXPECT_EQ(SavedPageLanguage((dir / "page.htm").c_str()), 12);
    EXPECT_EQ(SavedPageLanguage((dir / "missing.htm").c_str()), 0);
}

} // namespace
