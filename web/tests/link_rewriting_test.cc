/*
 * Feeds single tags and whole pages to the link rewriter and compares the exact text that comes
 * back. The fixture's `options_` holds the frame table, which rewriting fills as it meets frames,
 * so calls within one test build on each other unless the test resets it. Frame tests also look at
 * what was left on disk: the reserved files, the cache table and the shared error page. Where a
 * test needs the reservations themselves, it opens a CPageCache of its own over the same
 * directory.
 */
#include "web/link_rewriting.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"
#include "web/file_uri.h"
#include "web/page_cache.h"
#include "web/page_cache_location.h"

namespace {

constexpr char kBase[] = "http://host/dir/page.htm";

// Copies by length, not up to the first zero byte, so a comparison sees the whole text.
std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Frames reserve their files in the page cache under XDG_CACHE_HOME, here a
// directory of the test's own.
class LinkRewritingTest : public testing::Test {
protected:
    // Has to run before a test touches the cache, because the cache directory is derived from
    // XDG_CACHE_HOME.
    void SetUp() override {
        InitFileAreas(dir_.Path().c_str());
        ::setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
    }

    // Ends in a slash, so that tests can append a file name directly.
    std::string CacheDirectory() const { return dir_ / "cache/varnemont/tpagedir/"; }

    // Passes one address both as the page's own and as the one links resolve against; only
    // RewriteFile can make the two differ, through a <BASE> tag in its page. The tag is rewritten
    // in place, and any frame it reserves stays in `options_` for the next call.
    std::string Rewrite(const std::string& tag, const char* base = kBase) {
        CDynString text = tag.c_str();
        bool text_tag = false;
        RewriteTag(text, base, base, text_tag, options_);
        return Text(text);
    }

    // RewritePage over a file holding `page`; the result, with the written
    // page in `written`.
    bool RewriteFile(const std::string& page, std::string& written, const char* base = kBase) {
        dir_.Write("in.htm", page);
        std::unique_ptr<CBufferedFile> input =
            OpenBufferedRead(AREA_AS_GIVEN, (dir_ / "in.htm").c_str(), 'b');
        std::unique_ptr<CBufferedFile> output =
            OpenBufferedWrite(AREA_AS_GIVEN, (dir_ / "out.htm").c_str(), 'b');
        const bool result = RewritePage(input.get(), output.get(), base, options_);
        // Both files are closed before the result is read back; output still sitting in the buffer
        // would otherwise be absent from `written`.
        input.reset();
        output.reset();
        written = ReadAll(dir_ / "out.htm");
        return result;
    }

    // Constructed with the fixture, and so before SetUp overwrites the variable it names.
    EnvironmentGuard environment_{"XDG_CACHE_HOME"};
    TempDirectory dir_;
    // gtest builds a new fixture for each test, so each starts with an empty frame table.
    TranslatePageOptions options_;
};

TEST_F(LinkRewritingTest, RewriteTagMakesAddressesAbsolute) {
    struct Case {
        const char* tag;
        const char* rewritten;
    };
    // A rewritten attribute gets its name respelled, its value quoted and a space before the
    // closing bracket, while a tag that needs no change comes back byte for byte. With the base in
    // /dir/, "../up/x.gif" climbs one level to /up/x.gif. A FORM without an action gets the page's
    // address and an APPLET the page's directory. A quote inside an unquoted value turns into %22,
    // and a tag whose quote never closes is left as it is.
    const Case cases[] = {
        {"<IMG SRC=logo.gif>", "<IMG Src=\"http://host/dir/logo.gif\" >"},
        {"<img src=\"logo.gif\" alt=x>", "<img Src=\"http://host/dir/logo.gif\" alt=x >"},
        {"<A HREF=\"/top.htm\">", "<A Href=\"http://host/top.htm\" >"},
        {"<A HREF=\"#x\">", "<A HREF=\"#x\">"},
        {"<a href=\"mailto:a@b\">", "<a href=\"mailto:a@b\">"},
        {"<A HREF=\"http://other/\">", "<A HREF=\"http://other/\">"},
        {"<IMG SRC=\"../up/x.gif\">", "<IMG Src=\"http://host/up/x.gif\" >"},
        {"<area shape=rect href=m.htm>", "<area shape=rect Href=\"http://host/dir/m.htm\" >"},
        {"<BODY BACKGROUND=bg.gif>", "<BODY Background=\"http://host/dir/bg.gif\" >"},
        {"<FORM method=post>", "<FORM method=post Action=http://host/dir/page.htm >"},
        {"<FORM ACTION=go.cgi>", "<FORM Action=\"http://host/dir/go.cgi\" >"},
        {"<APPLET code=x.class>", "<APPLET code=x.class Codebase=\"http://host/dir/\" >"},
        {"<META HTTP-EQUIV=refresh CONTENT=\"5; URL=x.htm\">",
         "<META HTTP-EQUIV=refresh CONTENT=\"5; URL=x.htm\">"},
        {"<a href=a\"b c\">", "<a Href=\"http://host/dir/a%22b c\" >"},
        {"<P class=x>", "<P class=x>"},
        {"<a href=\"x>", "<a href=\"x>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rewrite(c.tag), c.rewritten) << c.tag;
    }
    EXPECT_EQ(Rewrite("<IMG SRC=pic.gif>", "file:///home/u/web/page.htm"),
              "<IMG Src=\"file:///home/u/web/pic.gif\" >");
}

TEST_F(LinkRewritingTest, TextTagsAreTold) {
    // The flag is set whatever the case of the tag's name, and with or without attributes.
    for (const char* tag : {"<HTML>", "<head>", "<TITLE>", "<Body bgcolor=white>"}) {
        CDynString text = tag;
        bool text_tag = false;
        RewriteTag(text, kBase, kBase, text_tag, options_);
        EXPECT_TRUE(text_tag) << tag;
    }
    // For a tag that is neither changed nor a text tag, the result is false and the flag keeps the
    // value it came with.
    CDynString text = "<p>";
    bool text_tag = false;
    EXPECT_FALSE(RewriteTag(text, kBase, kBase, text_tag, options_));
    EXPECT_FALSE(text_tag);
}

TEST_F(LinkRewritingTest, RewritePageCopiesTextAndRewritesTags) {
    const std::string page = "<html><head><base href=\"http://cdn/a/\"></head>\n"
                             "<body>Text & <b>bold</b> <img src=\"x.gif\">\n"
                             "<a title=\"two\nlines\" href=y.htm>y</a> caf\xE9</body></html>";
    std::string written;
    ASSERT_TRUE(RewriteFile(page, written));
    EXPECT_EQ(written, "<html><head><base href=\"http://cdn/a/\"></head>\n"
                       "<body>Text & <b>bold</b> <img Src=\"http://cdn/a/x.gif\" >\n"
                       "<a title=\"two\nlines\" href=y.htm>y</a> caf\xE9</body></html>");
}

TEST_F(LinkRewritingTest, ATagWithAZeroByteIsCopiedWhole) {
    constexpr char kPage[] = "<html><img src=\"a\0b.gif\" alt=x>text";
    // The explicit length keeps what follows the embedded zero and leaves out only the terminator;
    // built from the pointer alone, the string would end after "a".
    const std::string page(kPage, sizeof kPage - 1);
    std::string written;
    ASSERT_TRUE(RewriteFile(page, written));
    // The image address stays relative too: such a tag is not rewritten in part.
    EXPECT_EQ(written, page);
}

TEST_F(LinkRewritingTest, PagesThatDoNotLookLikeHtmlFail) {
    std::string written;
    // The tag starts at character 5,000, past the limit, so it comes too late to count.
    EXPECT_FALSE(RewriteFile(std::string(5000, 'x') + "<html>", written))
        << "no text tag within the first 4,096 characters";
    EXPECT_FALSE(RewriteFile("just <b>text</b>", written)) << "a short page without a text tag";
    // Failure does not mean empty output: the short page was copied in full before its end showed
    // that no text tag would come.
    EXPECT_EQ(written, "just <b>text</b>");
    EXPECT_FALSE(RewriteFile("<html><a " + std::string(17000, 'x') + ">", written))
        << "a tag beyond 16,384 characters";
    // The counterpart of the first case: 4,000 characters and the tag's six still fit within
    // 4,096.
    EXPECT_TRUE(RewriteFile(std::string(4000, 'x') + "<html>", written));
    EXPECT_FALSE(RewritePage(nullptr, nullptr, kBase, options_));
}

TEST_F(LinkRewritingTest, FramesAreRedirectedToReservedCacheFiles) {
    options_.frameLevel = 1;
    const std::string frame = Rewrite("<FRAME SRC=f1.htm NAME=left>");
    // Each level owns a run of kMaxFrames slots, so the first frame of level 1 lands right behind
    // the run of level 0.
    const int slot = 1 * TranslatePageOptions::kMaxFrames;
    const std::string local = options_.frameLocalAddresses[slot];
    EXPECT_EQ(std::string(options_.frameAddresses[slot]), "http://host/dir/f1.htm");
    // The tag points to the reserved local file, while the table keeps the web address from which
    // that file is to be filled.
    EXPECT_EQ(frame, "<FRAME Src=\"" + local + "\" NAME=left >");
    CDynString path;
    ASSERT_TRUE(PathFromFileUri(local.c_str(), path));
    EXPECT_TRUE(Text(path).starts_with(CacheDirectory() + "cche")) << Text(path);
    // The mask removes the bits beyond the nine permission bits and the special three; what
    // remains must be access for the owner alone.
    EXPECT_EQ(std::filesystem::status(CacheDirectory()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_NE(ReadAll(CacheDirectory() + "cache.tbl").find(Text(path)), std::string::npos)
        << "the frame's file is pending in the cache";
}

TEST_F(LinkRewritingTest, FrameReservationsEndWithTheirPage) {
    // Runs the same reservations through both endings: a commit, which keeps the frame files, and
    // a drop, which deletes them.
    for (const bool commit : {true, false}) {
        // Empties the frame table, or the second round would find the first round's two frames in
        // it as well.
        options_ = TranslatePageOptions();
        CPageCache cache;
        cache.SetDirectory(PageCacheDirectory());
        // The page reserves its own name first; its frames are handed over together with it at the
        // end.
        const CDynString page = cache.ReserveName();
        Rewrite("<FRAME SRC=a.htm>");
        Rewrite("<FRAME SRC=b.htm>");
        const std::vector<CDynString> frames = FrameFiles(options_);
        ASSERT_EQ(frames.size(), 2u);
        if (commit) {
            cache.CommitEntry(page, 9, 10, kBase, "t", frames);
        } else {
            cache.DropReservation(page, frames);
        }
        ASSERT_EQ(cache.GetError(), 0);
        // Pending names are gone after either ending; only the files on disk tell the two apart.
        EXPECT_TRUE(cache.Table().pending.empty()) << commit;
        for (const CDynString& frame : frames) {
            EXPECT_EQ(std::filesystem::exists(Text(frame)), commit) << Text(frame);
        }
    }
}

TEST_F(LinkRewritingTest, TheEleventhFrameAndTheThirdLevelGetAnErrorPage) {
    // Takes slots 0 to 9, all the room that level 0 has.
    for (int frame = 0; frame < 10; ++frame) {
        Rewrite("<FRAME SRC=\"http://host/f" + std::to_string(frame) + ".htm\">");
    }
    EXPECT_EQ(std::string(options_.frameAddresses[9]), "http://host/f9.htm");
    for (const int level : {0, 3}) {
        options_.frameLevel = static_cast<std::int16_t>(level);
        // Level 0 is tried with its last slot taken, level 3 with no frame entered at all, so
        // there the level alone is the reason for refusal.
        options_.frameIndex = level == 0 ? 9 : -1;
        CDynString local;
        // Running out of room still returns 0: the caller gets a usable address, that of the error
        // page.
        EXPECT_EQ(ReserveFramePage("http://host/more.htm", options_, local), 0) << level;
        CDynString path;
        ASSERT_TRUE(PathFromFileUri(local, path));
        EXPECT_EQ(ReadAll(Text(path)), "<HTML><H2>Error:</H2>Too many frames.</HTML>");
    }
}

TEST_F(LinkRewritingTest, FramesOutsideTheirPageKindAreNotRedirected) {
    // A page from the web may not pull in a local file; the address is already absolute, so the
    // tag does not change at all.
    EXPECT_EQ(Rewrite("<FRAME SRC=\"file:///etc/passwd\">"), "<FRAME SRC=\"file:///etc/passwd\">");
    // Three steps up from /home/u/site/ reach the root, which gives /etc/passwd. The address is
    // made absolute like any link, but the file lies outside the page's directory and is not
    // entered as a frame.
    EXPECT_EQ(Rewrite("<FRAME SRC=../../../etc/passwd>", "file:///home/u/site/page.htm"),
              "<FRAME Src=\"file:///etc/passwd\" >");
    EXPECT_EQ(options_.frameIndex, -1);
    // Not even the table file exists, so the refused frames never got as far as a reservation.
    EXPECT_FALSE(std::filesystem::exists(CacheDirectory() + "cache.tbl"));
    // A file below the page's own directory is accepted and takes the first slot.
    Rewrite("<FRAME SRC=sub/f.htm>", "file:///home/u/site/page.htm");
    EXPECT_EQ(options_.frameIndex, 0);
    EXPECT_EQ(std::string(options_.frameAddresses[0]), "file:///home/u/site/sub/f.htm");
}

// A <BASE HREF> moves what the page's links resolve against, not which
// frames may be fetched: that is the page's own address's to say.
TEST_F(LinkRewritingTest, TheBaseAddressDoesNotChooseWhichFramesAreFetched) {
    struct Case {
        const char* page_address;
        const char* page;
        const char* frame; // entered in the frame table, or empty
        const char* written;
    };
    // In order: a web page whose base leads to local files, refused; a web page whose base is
    // another host, accepted; a local page whose base lies above its directory, refused; and one
    // whose base lies below it, accepted. For accepted frames only the start of the tag is
    // compared, since the name of the reserved file is not fixed.
    const Case cases[] = {
        {"http://example.org/a.htm",
         "<HTML><HEAD><TITLE>t</TITLE><BASE HREF=\"file:///etc/\"></HEAD>"
         "<FRAMESET><FRAME SRC=\"passwd\"></FRAMESET></HTML>",
         "", "<FRAME Src=\"file:///etc/passwd\" >"},
        {"http://example.org/a.htm", "<html><base href=\"http://cdn/x/\"><frame src=f.htm>",
         "http://cdn/x/f.htm", "<frame Src=\"file://"},
        {"file:///home/u/site/p.htm", "<html><base href=\"file:///home/u/\"><frame src=o/f.htm>",
         "", "<frame Src=\"file:///home/u/o/f.htm\" >"},
        {"file:///home/u/site/p.htm",
         "<html><base href=\"file:///home/u/site/sub/\"><frame src=f.htm>",
         "file:///home/u/site/sub/f.htm", "<frame Src=\"file://"},
    };
    for (const Case& c : cases) {
        // Without this, slot 0 could still hold the frame of the case before.
        options_ = TranslatePageOptions();
        std::string written;
        ASSERT_TRUE(RewriteFile(c.page, written, c.page_address)) << c.page;
        EXPECT_EQ(std::string(options_.frameAddresses[0]), c.frame) << c.page;
        EXPECT_EQ(options_.frameIndex, c.frame[0] == '\0' ? -1 : 0) << c.page;
        EXPECT_NE(written.find(c.written), std::string::npos) << written;
    }
}

// Frames beyond the table's room share one error page and reserve nothing:
// a page of 1,200 frames once took every name of the cache for a day.
TEST_F(LinkRewritingTest, FramesBeyondTheTableReserveNoCacheFile) {
    std::string page = "<HTML><HEAD><TITLE>t</TITLE></HEAD><FRAMESET>";
    for (int frame = 0; frame < 1200; ++frame) {
        page += "<FRAME SRC=f" + std::to_string(frame) + ".htm>";
    }
    page += "</FRAMESET></HTML>";
    CPageCache cache;
    cache.SetDirectory(PageCacheDirectory());
    const CDynString own = cache.ReserveName();
    std::string written;
    ASSERT_TRUE(RewriteFile(page, written, "http://example.org/a.htm"));
    // The index stops at the limit however many frames follow; it does not count up to 1,200.
    EXPECT_EQ(options_.frameIndex, TranslatePageOptions::kMaxFrames);
    const std::vector<CDynString> frames = FrameFiles(options_);
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(std::string(options_.frameAddresses[9]), "http://example.org/f9.htm");
    const std::string error_page = CacheDirectory() + "toomanyframes.htm";
    EXPECT_EQ(ReadAll(error_page), "<HTML><H2>Error:</H2>Too many frames.</HTML>");
    const std::string error_frame =
        "<FRAME Src=\"" + Text(FileUriFromPath(error_page.c_str())) + "\" >";
    std::size_t error_frames = 0;
    // Counts the tags that point to the error page: 1,200 frames less the ten in the table leave
    // 1,190.
    for (std::size_t at = written.find(error_frame); at != std::string::npos;
         at = written.find(error_frame, at + 1)) {
        ++error_frames;
    }
    EXPECT_EQ(error_frames, 1190u);

    // The frames were reserved without this object, so the lookup is there to make it read the
    // table again before its pending names are counted.
    EXPECT_EQ(Text(cache.Lookup("http://example.org/a.htm", 9, 10)), "");
    EXPECT_EQ(cache.Table().pending.size(), 11u) << "the page's name and its ten frames'";
    cache.DropReservation(own, frames);
    EXPECT_TRUE(cache.Table().pending.empty());
    // The error page may remain, being shared; only files with the prefix of reserved names must
    // be gone.
    for (const auto& file : std::filesystem::directory_iterator(CacheDirectory())) {
        EXPECT_FALSE(file.path().filename().string().starts_with("cche")) << file.path();
    }
}

TEST_F(LinkRewritingTest, APageThatFailsTakesItsFramesBack) {
    // A frame from an earlier page, which the failure below must leave alone.
    Rewrite("<FRAME SRC=kept.htm>");
    const std::vector<CDynString> kept = FrameFiles(options_);
    ASSERT_EQ(kept.size(), 1u);
    std::string written;
    // <frame> is no text tag, so both frames are reserved in slots 1 and 2 before the 5,000
    // characters after them make the page fail.
    ASSERT_FALSE(
        RewriteFile("<frame src=a.htm><frame src=b.htm>" + std::string(5000, 'x'), written));
    // Index, table slots and cache files must all go back together; a slot left filled would name
    // a file that no longer exists.
    EXPECT_EQ(options_.frameIndex, 0);
    EXPECT_EQ(std::string(options_.frameAddresses[0]), "http://host/dir/kept.htm");
    EXPECT_EQ(std::string(options_.frameAddresses[1]), "");
    EXPECT_EQ(std::string(options_.frameLocalAddresses[2]), "");
    CPageCache cache;
    cache.SetDirectory(PageCacheDirectory());
    cache.Lookup(kBase, 9, 10);
    EXPECT_EQ(cache.Table().pending, kept) << "only the frame of the page before stays reserved";
    std::size_t files = 0;
    // Counts by prefix because the cache table lies in the same directory.
    for (const auto& file : std::filesystem::directory_iterator(CacheDirectory())) {
        files += file.path().filename().string().starts_with("cche") ? 1 : 0;
    }
    EXPECT_EQ(files, 1u);
}

TEST_F(LinkRewritingTest, AMailFolderOfKindThreeRedirectsOnlyTheMessageFrame) {
    // The same tag is given twice, so that the browser kind is the only difference between the two
    // outcomes.
    Rewrite("<META NAME=x CONTENT=\"mail folder\">");
    EXPECT_EQ(options_.mailFolder, 0) << "only for browser kind 3";
    options_.browserKind = 3;
    Rewrite("<META NAME=x CONTENT=\"mail folder\">");
    EXPECT_EQ(options_.mailFolder, 1);
    // Frames with another name still get an absolute address, but no slot in the table.
    EXPECT_EQ(Rewrite("<FRAME NAME=list SRC=l.htm>"),
              "<FRAME NAME=list Src=\"http://host/dir/l.htm\" >");
    EXPECT_EQ(Rewrite("<FRAME NAME=\"MESSAGE\" SRC=m.htm>"),
              "<FRAME NAME=\"MESSAGE\" Src=\"http://host/dir/m.htm\" >")
        << "the name counts as written, quotes included";
    EXPECT_EQ(options_.frameIndex, -1);
    Rewrite("<FRAME NAME=message SRC=m.htm>");
    EXPECT_EQ(options_.frameIndex, 0);
}

} // namespace
