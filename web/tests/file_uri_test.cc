/*
 * Checks the conversion between local paths and file URIs, and the rule for which frame addresses
 * a page may choose. Each test walks a table of cases, and an empty text stands for a refused
 * conversion.
 */
#include "web/file_uri.h"

#include <string>

#include <gtest/gtest.h>

#include "web/frame_address.h"

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

TEST(FileUriTest, PathsBecomeEncodedUrisAndBack) {
    struct Case {
        const char* path; // engine text
        const char* uri;
    };
    // Engine text holds one byte per letter, while the URI encodes UTF-8: the single byte E9
    // becomes C3 A9 and so "%C3%A9". A percent sign must itself be encoded, or the way back would
    // read it as an escape.
    const Case cases[] = {
        {"/home/u/tpagedir/cche12.htm", "file:///home/u/tpagedir/cche12.htm"},
        {"/home/a b/x#1.htm", "file:///home/a%20b/x%231.htm"},
        {"/tmp/caf\xE9.htm", "file:///tmp/caf%C3%A9.htm"},
        {"/tmp/100%.htm", "file:///tmp/100%25.htm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(FileUriFromPath(c.path)), c.uri) << c.path;
        CDynString path;
        ASSERT_TRUE(PathFromFileUri(c.uri, path)) << c.uri;
        EXPECT_EQ(Text(path), c.path) << c.uri;
    }
    EXPECT_EQ(Text(FileUriFromPath("relative/x.htm")), "");
}

TEST(FileUriTest, OnlyLocalFileUrisGivePaths) {
    struct Case {
        const char* uri;
        const char* path; // empty: refused
    };
    // The accepted case shows that the scheme's letter case does not matter, that "localhost"
    // counts as local, and that query and fragment are dropped. The last three are refused for an
    // encoded zero byte, digits that are not hexadecimal, and an escape cut short.
    const Case cases[] = {
        {"FILE://localhost/tmp/x.htm?q#f", "/tmp/x.htm"},
        {"file://otherhost/tmp/x.htm", ""},
        {"file:relative.htm", ""},
        {"http://host/x.htm", ""},
        {"file:///tmp/a%00b", ""},
        {"file:///tmp/a%zz", ""},
        {"file:///tmp/a%4", ""},
    };
    for (const Case& c : cases) {
        // Starts filled, so a refusal must also empty the path.
        CDynString path = "left over";
        EXPECT_EQ(PathFromFileUri(c.uri, path), c.path[0] != '\0') << c.uri;
        EXPECT_EQ(Text(path), c.path) << c.uri;
    }
}

TEST(FrameAddressTest, PagesChooseOnlyFramesOfTheirOwnKind) {
    struct Case {
        const char* page;
        const char* frame;
        bool allowed;
    };
    // A file page reaches only its own directory and those below. "sitex" begins with the same
    // letters as "site" but is another directory, and "%2e%2e" is ".." in encoded form.
    const Case cases[] = {
        {"http://host/p.htm", "http://host/f.htm", true},
        {"https://host/p.htm", "HTTP://other/f.htm", true},
        {"http://host/p.htm", "file:///etc/passwd", false},
        {"http://host/p.htm", "ftp://host/f.htm", false},
        {"file:///home/u/site/p.htm", "file:///home/u/site/sub/f.htm", true},
        {"file:///home/u/site/p.htm", "file:///home/u/other/f.htm", false},
        {"file:///home/u/site/p.htm", "file:///home/u/site/../other/f.htm", false},
        {"file:///home/u/site/p.htm", "file:///home/u/site/%2e%2e/x", false},
        {"file:///home/u/site/p.htm", "file:///home/u/sitex/f.htm", false},
        {"file:///home/u/site/p.htm", "http://host/f.htm", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MayTranslateFrame(c.page, c.frame), c.allowed) << c.page << " " << c.frame;
    }
}

} // namespace
