/*
 * Checks address parsing, resolution against a base and the removal of dot segments, each through
 * a table of inputs and exact results. Resolving needs both addresses parsed first, and it
 * replaces the text of the relative one only when it succeeds.
 */
#include "web/page_url.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

TEST(PageUrlTest, ParseTellsKindsAndRelativeAddresses) {
    struct Case {
        const char* address;
        CPageUrl::Kind kind;
        bool relative;
        const char* path;
    };
    // Relative here means that a base is needed to find the target. "#x" stays within the page and
    // "//other/x.gif" names its own host, so neither counts, though both lack a scheme. The scheme
    // is matched in any case, https falls under the other schemes, and the path ends before the
    // fragment.
    const Case cases[] = {
        {"logo.gif", CPageUrl::kNoScheme, true, "logo.gif"},
        {"/top.htm#x", CPageUrl::kNoScheme, true, "/top.htm"},
        {"#x", CPageUrl::kNoScheme, false, ""},
        {"mailto:a@b", CPageUrl::kOtherScheme, false, "a@b"},
        {"HTTP://other/", CPageUrl::kHttp, false, "/"},
        {"//other/x.gif", CPageUrl::kNoScheme, false, "/x.gif"},
        {"ftp://h/f", CPageUrl::kFtp, false, "/f"},
        {"file:///home/a/p.htm", CPageUrl::kFile, false, "/home/a/p.htm"},
        {"https://h/", CPageUrl::kOtherScheme, false, "/"},
    };
    for (const Case& c : cases) {
        CPageUrl url;
        url.Parse(c.address);
        EXPECT_EQ(url.GetKind(), c.kind) << c.address;
        EXPECT_EQ(url.IsRelative(), c.relative) << c.address;
        EXPECT_EQ(url.Path(), c.path) << c.address;
        EXPECT_EQ(Text(url.GetText()), c.address) << "parsing keeps the text";
    }
}

TEST(PageUrlTest, ResolveMakesRelativeAddressesAbsolute) {
    struct Case {
        const char* base;
        const char* relative;
        const char* resolved; // empty: not resolved
    };
    // The base's query is cut before its directory is taken, so the slash in "?q=a/b" does not
    // count, and dots in the relative address's own query stay. Surplus ".." steps stop at the
    // root. A mailto address or a base without a scheme gives nothing to resolve against.
    const Case cases[] = {
        {"http://host/dir/page.htm", "logo.gif", "http://host/dir/logo.gif"},
        {"http://host/dir/page.htm", "/top.htm", "http://host/top.htm"},
        {"http://host/dir/page.htm", "../up/x.gif", "http://host/up/x.gif"},
        {"http://host/dir/page.htm", "./a/../b.htm#f", "http://host/dir/b.htm#f"},
        {"http://host/dir/page.htm", "../../../x.gif", "http://host/x.gif"},
        {"http://host/dir/page.htm?q=a/b", "x.gif", "http://host/dir/x.gif"},
        {"http://host/dir/page.htm", "s.cgi?p=../x", "http://host/dir/s.cgi?p=../x"},
        {"http://host", "x.gif", "http://host/x.gif"},
        {"https://host/d/p.htm", "x.gif", "https://host/d/x.gif"},
        {"file:///home/u/web/page.htm", "pic.gif", "file:///home/u/web/pic.gif"},
        {"mailto:a@b", "x.gif", ""},
        {"dir/page.htm", "x.gif", ""},
    };
    for (const Case& c : cases) {
        CPageUrl base;
        base.Parse(c.base);
        CPageUrl url;
        url.Parse(c.relative);
        const bool expected = c.resolved[0] != '\0';
        EXPECT_EQ(url.Resolve(base), expected) << c.base << " + " << c.relative;
        // After a failure the text must still be the relative address as parsed.
        EXPECT_EQ(Text(url.GetText()), expected ? c.resolved : c.relative)
            << c.base << " + " << c.relative;
    }
}

TEST(PageUrlTest, RemoveDotSegmentsFollowsTheStandardExamples) {
    // "." vanishes, the first ".." removes c and the second b, leaving /a/g.
    EXPECT_EQ(RemoveDotSegments("/a/b/c/./../../g"), "/a/g");
    EXPECT_EQ(RemoveDotSegments("mid/content=5/../6"), "mid/6");
    EXPECT_EQ(RemoveDotSegments("/a/.."), "/");
    EXPECT_EQ(RemoveDotSegments("/../../etc"), "/etc");
    EXPECT_EQ(RemoveDotSegments("/a/b/"), "/a/b/");
}

} // namespace
