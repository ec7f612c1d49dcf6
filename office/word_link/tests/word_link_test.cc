/*
 * Drives WordLink against a fake host kept in one global object, and checks both the commands the
 * host logged and the state they left in its document and menus. A test first sets the host up,
 * then calls Link(), which builds the link on first use and empties the log, so the log holds just
 * the commands of the test itself. Tests that need several hosts in a row build their links
 * themselves.
 */
#include "office/word_link/word_link.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "office/tests/fakehost/fake_word_host.h"

namespace {

using fakeword::FakeWordHost;
using fakeword::TheFakeWordHost;

class WordLinkTest : public ::testing::Test {
protected:
    // The host outlives a test, so it is replaced here to keep documents, menus and log lines from
    // leaking into the next one.
    WordLinkTest() { TheFakeWordHost() = FakeWordHost(); }

    // A link made after the host is set up (it asks for the language).
    word::WordLink& Link() {
        // Making the link already sends the host a command, the language query, which ClearLog
        // takes out of the log. Later calls return the same link and keep the log.
        if (link_ == nullptr) {
            link_ = std::make_unique<word::WordLink>(7, word::LinkServices{});
            host().ClearLog();
        }
        return *link_;
    }
    FakeWordHost& host() { return TheFakeWordHost(); }
    long Count(const std::string& prefix) {
        // rfind with position 0 can match only at the start of the line, so a prefix found further
        // on does not count.
        return std::count_if(host().Log().begin(), host().Log().end(),
                             [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

private:
    std::unique_ptr<word::WordLink> link_;
};

TEST_F(WordLinkTest, TheLinkFindsTheCommandEntryTheProgramExports) {
    // The counterpart is the program without a host, where this entry is null and the link's
    // operations fail.
    EXPECT_NE(word::HostCommandDispatch(), nullptr);
}

TEST_F(WordLinkTest, SelectingASentenceSetsMode2ThenSelects) {
    host().SetDocument("The house is red. The car is blue.", 20, 20);
    EXPECT_EQ(Link().SelectSentence(), 0);
    EXPECT_EQ(host().Log(), (std::vector<std::string>{"0x809A 2", "0x8117"}));
    // The first sentence fills 0 to 17 and a blank follows, so the second runs from 18 to 34, the
    // length of the document.
    EXPECT_EQ(host().selection_start, 18);
    EXPECT_EQ(host().selection_end, 34);
}

TEST_F(WordLinkTest, TheNextSentenceWithTextIsSoughtAtMost21StepsAndNotPastTheEnd) {
    struct Case {
        std::string document;
        long steps;
        std::int32_t selection_start;
    };
    std::string digits;
    // Thirty digit sentences are more than the 21 steps allowed, so the first case ends by the
    // limit and not by the end of the document.
    for (int i = 0; i < 30; ++i) {
        digits += "1. ";
    }
    // "Go. " takes 4 characters and each "1. " takes 3. The first step lands on 4, so the 21st
    // lands on 4 + 20 * 3 = 64.
    const std::vector<Case> cases = {
        {"Go. " + digits + "End.", 21, 4 + 20 * 3}, // gives up on the 21st digit sentence
        {"Go. 1. 2.", 3, 9},                        // the document ends first
        {"Go. 1. Yes.", 2, 7},                      // the first sentence with a letter
    };
    for (const Case& c : cases) {
        TheFakeWordHost() = FakeWordHost();
        host().SetDocument(c.document, 0, 4);
        // Each case replaces the host, so it makes its own link instead of sharing the fixture's.
        word::WordLink link(7, word::LinkServices{});
        host().ClearLog();
        // The answer is 0 in all three cases, also when no text was found, so the step count and
        // the selection are what tell them apart.
        EXPECT_EQ(link.NextTextSentence(), 0);
        EXPECT_EQ(Count("0xC001 2 0"), c.steps) << c.document;
        EXPECT_EQ(host().selection_start, c.selection_start) << c.document;
    }
}

TEST_F(WordLinkTest, Option304IsReadAndSetOnlyWhenItDiffers) {
    EXPECT_EQ(Link().SetOption304(1), 0);
    EXPECT_EQ(host().Log(), (std::vector<std::string>{"224/2 #304?", "224/2 #304=1"}));
    EXPECT_EQ(host().option_304, 1);
    host().ClearLog();
    // The option already holds 1 from the first call, so the log must show the read and no write.
    EXPECT_EQ(Link().SetOption304(1), 1);
    EXPECT_EQ(host().Log(), (std::vector<std::string>{"224/2 #304?"}));
}

TEST_F(WordLinkTest, TheSelectedTextIsReadAndALongOneIsReportedFull) {
    host().SetDocument("Una casa roja.", 4, 8);
    CWideString text;
    EXPECT_EQ(Link().GetSelectedText(text), 0);
    EXPECT_TRUE(text == CWideString("casa"));

    host().SetDocument(std::string(5000, 'a'), 0, 5000);
    EXPECT_EQ(Link().GetSelectedText(text), word::kSelectionTooLong);
    // The call reports the selection as too long but still hands over the first 4095 characters,
    // and the same status stays readable through Status().
    EXPECT_EQ(text.GetLength(), 4095u);
    EXPECT_EQ(Link().Status(), word::kSelectionTooLong);
}

TEST_F(WordLinkTest, InsertedTextEndsInOneBlank) {
    // The selection of 11 characters takes in the blank after "The house.", so the blank added to
    // "Hola" replaces it and the words stay one blank apart.
    host().SetDocument("The house. Next.", 0, 11);
    EXPECT_EQ(Link().InsertText(CWideString("Hola")), 0);
    EXPECT_EQ(host().Log(), (std::vector<std::string>{"0x8012 \"Hola \""}));
    EXPECT_EQ(host().document, "Hola Next.");
    EXPECT_EQ(host().selection_start, 5);
}

TEST_F(WordLinkTest, RangesAndStepsMoveTheSelection) {
    host().SetDocument("One two. Three four. Five.", 2, 12);
    std::int32_t start = 0;
    std::int32_t end = 0;
    EXPECT_EQ(Link().GetSelectionRange(start, end), 0);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 12);
    EXPECT_EQ(Link().SelectionLength(), 10);

    EXPECT_EQ(Link().WidenToSentences(), 0);
    EXPECT_EQ(host().selection_start, 0);
    // The sentences start at 0, 9 and 21. The selection from 2 to 12 touches the first two, so
    // widening gives 0 to 21.
    EXPECT_EQ(host().selection_end, 21);
    EXPECT_EQ(Link().GetExtendFlag(), 0);

    EXPECT_EQ(Link().CollapseToEnd(), 0);
    EXPECT_EQ(Link().StepC001(), 0);
    EXPECT_EQ(Link().SelectSentence(), 0);
    EXPECT_EQ(host().selection_start, 21);
    EXPECT_FALSE(Link().AtDocumentEnd());
    // This step leaves the last sentence, "Five.", and reaches the end, which makes the next one
    // fail.
    EXPECT_EQ(Link().StepC001(), 0);
    EXPECT_TRUE(Link().AtDocumentEnd());
    EXPECT_EQ(Link().StepC001(), word::kStepFailed); // nothing lies past the end
    EXPECT_EQ(Link().GoToStart(), 0);
    EXPECT_FALSE(Link().AtDocumentEnd());
}

TEST_F(WordLinkTest, MenuItemsNeedTheirTextsAndAnEmptyMacroRegistersNothing) {
    EXPECT_EQ(Link().AddMenuItem("&Tools", "Item", -2, "", "help"), word::kInvalidArgument);
    EXPECT_EQ(Link().AddMenuItem("", "Item", -2, "VRNMacro", "help"), word::kInvalidArgument);
    // The empty log shows that the arguments are checked before any command is sent, so a refused
    // item leaves no macro registered.
    EXPECT_TRUE(host().Log().empty());
    EXPECT_TRUE(host().macros.empty());

    // With the document id -1 adding a menu has a status of its own, while the two calls after it
    // answer kInvalidArgument. None of them reaches the host.
    Link().SetDocumentId(-1);
    EXPECT_EQ(Link().AddMenu("Tra&nslate", 6), word::kNoDocumentId);
    EXPECT_EQ(Link().AddSeparator("&Tools", -2, "(Separator)"), word::kInvalidArgument);
    EXPECT_EQ(Link().RenameMenuItem("a", "b", "c", "d"), word::kInvalidArgument);
    EXPECT_TRUE(host().Log().empty());
}

TEST_F(WordLinkTest, AMenuIsAddedBeforeToolsWithItemsAndSeparators) {
    std::string separator;
    EXPECT_EQ(Link().FindSeparatorName("&Edit", &separator), 0);
    EXPECT_EQ(separator, "(Separator)");

    std::int16_t position = 0;
    EXPECT_EQ(Link().FindMenu("&Tools", "&Extras", position), 0);
    // Positions count from 1, so 6 is index 5 in the host's list. Adding the menu there moves
    // "&Tools" to index 6, as checked below.
    EXPECT_EQ(position, 6);
    EXPECT_EQ(Link().AddMenu("Tra&nslate", position), 0);
    EXPECT_EQ(Link().AddMenuItem("Tra&nslate", "&Document", -2, "VRNTranslateDocument", "help"), 0);
    EXPECT_EQ(Link().AddSeparator("Tra&nslate", -2, separator), 0);
    // The last three commands are the macro's registration, the item and the separator, so the
    // macro is known to the host before an item names it.
    EXPECT_EQ(host().Log()[host().Log().size() - 3], "0x8176 7 \"VRNTranslateDocument\"");
    EXPECT_EQ(host().Log().back(), "433/2 #3=7 #7=\"Tra&nslate\" #1=\"(Separator)\" "
                                   "#8=\"(Separator)\" #43=-2 #684=0 #328=1 #152=1");
    EXPECT_EQ(host().menus[5].text, "Tra&nslate");
    EXPECT_EQ(host().menus[6].text, "&Tools");
    EXPECT_EQ(host().MenuDump().find("Tra&nslate\n  &Document [VRNTranslateDocument]\n"
                                     "  (Separator)\n&Tools\n") != std::string::npos,
              true);
    EXPECT_EQ(host().macros.count("VRNTranslateDocument"), 1u);
}

TEST_F(WordLinkTest, AMenuFoundUnderTheSecondNameAnswers3) {
    host().menus[5].text = "&Extras";
    std::int16_t position = 0;
    // The answer 3 tells that the second name matched, where the first name gives 0. The position
    // is reported in the same way for both.
    EXPECT_EQ(Link().FindMenu("&Tools", "&Extras", position), 3);
    EXPECT_EQ(position, 6);
}

TEST_F(WordLinkTest, AMenuCountThatCannotBeReadSearchesPositions1To14) {
    host().menu_count_fails = true;
    // Twenty menus that match neither name keep the search from ending early, so the 14 lookups
    // come from the limit and not from the list.
    host().menus.assign(20, fakeword::FakeMenu{"&Other", {}});
    std::int16_t position = 0;
    Link().FindMenu("&Tools", "&Tools", position);
    EXPECT_EQ(Count("0x8140/2 0 "), 14);
    // Entry 0 of the log is not a lookup: the search at position 1 comes second, after the count
    // that failed.
    EXPECT_EQ(host().Log()[1], "0x8140/2 0 1 1");
    EXPECT_EQ(host().Log().back(), "0x8140/2 0 14 1");
}

TEST(WordLinkLanguageTest, TheHostsInterfaceLanguageChoosesTheStringBlock) {
    struct Case {
        const char* name;
        std::int16_t block;
        bool found;
    };
    // `found` is false both for a listed language without texts, block -1, and for an unknown
    // name, block 2000. The last case begins with a listed name, which shows that a partial match
    // is not enough.
    const Case cases[] = {
        {"Espa\xf1ol", 3000, true},
        {"Portugu\xeas (BR)", 8000, true},
        {"Portugu\xeas (POR)", 8000, true},
        {"Canadien Fran\xe7"
         "ais",
         4000, true},
        {"Deutsch (Schweiz)", 7000, true},
        {"English (UK)", 2000, true},
        {"Catal\xe0", -1, false},
        {"Norsk Bokm\xe5l", -1, false},
        {"Klingon", 2000, false},
        {"Espa\xf1ol (alfabetizaci\xf3n)", 2000, false},
    };
    for (const Case& c : cases) {
        TheFakeWordHost() = FakeWordHost();
        TheFakeWordHost().interface_name = c.name;
        const word::WordLink link(3, word::LinkServices{});
        EXPECT_EQ(link.StringBlock(), c.block) << c.name;
        EXPECT_EQ(link.LanguageFound(), c.found) << c.name;
        // The log is not cleared here, so its first line is the language query the constructor
        // sent.
        EXPECT_EQ(TheFakeWordHost().Log().front(), "0x80B5 16");
    }
}

} // namespace
