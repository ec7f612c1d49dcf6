/*
 * Checks the way from a help book and a context number or keyword to an HTML page, and from the
 * page to whatever shows it. PagePath and KeywordPagePath work out a path and give an empty one
 * when the request has no page. Start shows the page through an injected launcher, the chosen
 * viewer or the help window; when it can't, it says so in a box and returns false. Settings made
 * through the static calls of svl::Help outlast a test, so they are put back at its end.
 */
#include "platform/ui/help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/temp_directory.h"
#include "platform/tests/viewer_stub.h"
#include "platform/ui/application.h"
#include "platform/ui/help_window.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

class HelpTest : public ::testing::Test {
protected:
    HelpTest() { svl::Help::SetDocumentationDirectory(work_ / "doc"); }
    // Runs before work_ is destroyed, so the setting does not go on naming a directory that has
    // been deleted.
    ~HelpTest() override { svl::Help::SetDocumentationDirectory(""); }

    TempDirectory work_;
    // Built from work_, which must therefore stay declared above it.
    ViewerStub viewer_{work_};
    svl::Application application_;
    svl::testing::UiDriver driver_;
};

// No page is written here, so a path comes back whether or not its file exists; the book and the
// context alone decide it.
TEST_F(HelpTest, ContextsMapToPagesOfTheDocumentationDirectory) {
    EXPECT_EQ(svl::Help::PagePath("LEXCONV.HLP", 1), work_ / "doc/lexconv-import.html");
    EXPECT_EQ(svl::Help::PagePath("lexconv.hlp", 2), work_ / "doc/lexconv-export.html");
    EXPECT_EQ(svl::Help::PagePath("LVWIN.HLP", svl::kHelpIndex), work_ / "doc/lvwin/index.html");
    // A directory in front of the book's name is ignored, and so is letter case, as the two
    // spellings of LEXCONV.HLP above show.
    EXPECT_EQ(svl::Help::PagePath("/run/LVWIN.HLP", 2), work_ / "doc/lvwin/open-project.html");
    EXPECT_EQ(svl::Help::PagePath("WINHELP.HLP", svl::kHelpIndex),
              work_ / "doc/winhelp/index.html");
    // For a book named like this one the part before GRAM gives the directory: spanGRAM.HLP leads
    // to doc/span. The same pattern with 12AB in front gives no page, as the last check shows.
    EXPECT_EQ(svl::Help::PagePath("/run/spanGRAM.HLP", svl::kHelpIndex),
              work_ / "doc/span/index.html");
    // The dictionary window's help while viewing and while editing, and
    // the rule-set dialogs'.
    EXPECT_EQ(svl::Help::PagePath("LVWIN.HLP", 6), work_ / "doc/lvwin/dictionary.html");
    EXPECT_EQ(svl::Help::PagePath("LVWIN.HLP", 8), work_ / "doc/lvwin/dictionary-editing.html");
    EXPECT_EQ(svl::Help::PagePath("LVWIN.HLP", 26), work_ / "doc/lvwin/rule-sets.html");
    EXPECT_EQ(svl::Help::PagePath("LVWIN.HLP", 4), work_ / "doc/lvwin/find-replace.html");
    // The dictionary editor's book.
    EXPECT_EQ(svl::Help::PagePath("LEXEDIT.HLP", svl::kHelpIndex),
              work_ / "doc/lexedit/index.html");
    EXPECT_EQ(svl::Help::PagePath("lexedit.hlp", 8), work_ / "doc/lexedit/dictionary-editing.html");
    // An empty path stands for a context the book does not have. The index is no exception:
    // LEXCONV.HLP has pages for 1 and 2 but no index, while spanGRAM.HLP has an index but no page
    // for 1.
    EXPECT_EQ(svl::Help::PagePath("LEXCONV.HLP", 3), "");
    EXPECT_EQ(svl::Help::PagePath("LEXCONV.HLP", svl::kHelpIndex), "");
    EXPECT_EQ(svl::Help::PagePath("spanGRAM.HLP", 1), "");
    EXPECT_EQ(svl::Help::PagePath("OTHER.HLP", 1), "");
    EXPECT_EQ(svl::Help::PagePath("12ABGRAM.HLP", svl::kHelpIndex), "");
}

TEST_F(HelpTest, KeywordsFindTheirPageOrTheIndex) {
    EXPECT_EQ(svl::Help::KeywordPagePath("LVWIN.HLP", "Abrir proyecto"),
              work_ / "doc/lvwin/open-project.html");
    EXPECT_EQ(svl::Help::KeywordPagePath("LVWIN.HLP", "conversacion"),
              work_ / "doc/lvwin/conversation.html");
    // An unknown keyword falls back to the book's index, so a book without an index gives an empty
    // path.
    EXPECT_EQ(svl::Help::KeywordPagePath("LVWIN.HLP", "nada"), work_ / "doc/lvwin/index.html");
    EXPECT_EQ(svl::Help::KeywordPagePath("LEXCONV.HLP", "nada"), "");
}

TEST_F(HelpTest, APageOfTheHelpLanguageIsPreferredAndSpanishStandsIn) {
    // Only the index exists in English. Here the files on disk do matter: the index resolves to
    // the en directory, while context 1, which has no English page, keeps the path of the Spanish
    // one.
    work_.Write("doc/lvwin/en/index.html", "<html></html>");
    svl::Help::SetLanguage("en");
    EXPECT_EQ(svl::Help::PagePath("LVWIN.HLP", svl::kHelpIndex), work_ / "doc/lvwin/en/index.html");
    EXPECT_EQ(svl::Help::PagePath("LVWIN.HLP", 1), work_ / "doc/lvwin/language-pair.html");
    svl::Help::SetLanguage("");
}

TEST_F(HelpTest, AnInjectedLauncherGetsThePage) {
    work_.Write("doc/winhelp/index.html", "<html></html>");
    std::vector<std::string> shown;
    // The launcher holds a reference to the local vector, so it is taken out again before the
    // vector goes out of scope.
    svl::Help::SetLauncher([&](const std::string& page) {
        shown.push_back(page);
        return true;
    });
    EXPECT_TRUE(svl::Help::Start(nullptr, "WINHELP.HLP", svl::kHelpIndex));
    svl::Help::SetLauncher({});
    EXPECT_EQ(shown, std::vector<std::string>{work_ / "doc/winhelp/index.html"});
    EXPECT_FALSE(viewer_.HasRun());
}

TEST_F(HelpTest, APageIsShownByTheViewer) {
    work_.Write("doc/lexconv-export.html", "<html></html>");
    ASSERT_TRUE(svl::Help::Start(nullptr, "LEXCONV.HLP", 2));
    // The viewer is started with the page's path as its one argument after the program name.
    EXPECT_EQ(viewer_.Arguments(),
              (std::vector<std::string>{viewer_.Program(), work_ / "doc/lexconv-export.html"}));
    EXPECT_TRUE(driver_.Boxes().empty());
}

// Without a viewer of the user's choice the pages show in the one help
// window, whatever browser the desktop has, titled by the page shown.
TEST_F(HelpTest, WithoutAChosenViewerThePagesShowInTheHelpWindow) {
    ViewerStub::SetViewer("");
    work_.Write("doc/lexconv-import.html",
                "<html><head><meta charset=\"utf-8\"><title>Importar diccionarios</title></head>"
                "<body><p>Importar</p></body></html>");
    // The title is UTF-8 in the page and single-byte engine text in the window, so the two bytes
    // C3 B3 are expected back as the one byte F3.
    work_.Write("doc/lexconv-export.html",
                "<html><head><meta charset=\"utf-8\"><title>Exportaci\xC3\xB3n</title></head>"
                "<body><p>Exportar</p></body></html>");
    EXPECT_FALSE(driver_.IsVisible(svl::kHelpWindow));
    ASSERT_TRUE(svl::Help::Start(nullptr, "LEXCONV.HLP", 1));
    EXPECT_TRUE(driver_.IsVisible(svl::kHelpWindow));
    EXPECT_EQ(driver_.GetTitle(svl::kHelpWindow).Bytes(), "Importar diccionarios");
    ASSERT_TRUE(svl::Help::Start(nullptr, "LEXCONV.HLP", 2));
    EXPECT_EQ(driver_.GetTitle(svl::kHelpWindow).Bytes(), "Exportaci\xF3n");
    EXPECT_EQ(driver_.ShownWindows().size(), 1u) << "one help window serves every page";
    EXPECT_TRUE(driver_.Boxes().empty());
    EXPECT_FALSE(viewer_.HasRun());
    ASSERT_TRUE(driver_.Close(svl::kHelpWindow));
    EXPECT_FALSE(driver_.IsVisible(svl::kHelpWindow));
}

TEST_F(HelpTest, AMissingPageOrContextSaysTheHelpWasNotShown) {
    // The two failures name different things: context 1 has a path but no file there, so the box
    // gives the path; context 7 has no path at all, so the box gives the book.
    EXPECT_FALSE(svl::Help::Start(nullptr, "LEXCONV.HLP", 1));
    EXPECT_FALSE(svl::Help::Start(nullptr, "LEXCONV.HLP", 7));
    ASSERT_EQ(driver_.Boxes().size(), 2u);
    EXPECT_EQ(driver_.Boxes()[0].text, svl::HelpNotShownText(work_ / "doc/lexconv-import.html"));
    EXPECT_EQ(driver_.Boxes()[1].text, svl::HelpNotShownText("LEXCONV.HLP"));
    EXPECT_FALSE(viewer_.HasRun());
}

TEST_F(HelpTest, AMissingViewerIsNamedInTheBox) {
    // The page must exist, or the box would be about the page and not about the viewer.
    work_.Write("doc/lexconv-export.html", "<html></html>");
    ViewerStub::SetViewer("lumivox-missing-viewer");
    EXPECT_FALSE(svl::Help::Start(nullptr, "LEXCONV.HLP", 2));
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text, svl::HelpViewerMissingText(work_ / "doc/lexconv-export.html",
                                                                  "lumivox-missing-viewer"));
    EXPECT_NE(driver_.Boxes()[0].text.Bytes().find("\"lumivox-missing-viewer\""),
              std::string::npos);
    // The desktop's own viewer is named with its package.
    EXPECT_NE(svl::HelpViewerMissingText("p.html", "xdg-open").Bytes().find("xdg-utils"),
              std::string::npos);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes().find("xdg-utils"), std::string::npos);
}

} // namespace
