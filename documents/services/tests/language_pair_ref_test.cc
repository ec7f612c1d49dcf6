/*
 * Tests how a LanguagePairRef deals with its engine session: when it duplicates and closes one,
 * and which engine calls its questions turn into. The engines are small doubles built on
 * CEngineInterfaceStub that record the session number they are asked in or weave it into their
 * answer, so a call in the wrong session shows up in the compared values. In the tests an engine
 * is declared before the references bound to it, because a reference calls CloseSession on its
 * engine when it is destroyed. The closing test needs no engine: it checks the particle lookup for
 * German words.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "model/node_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"

namespace {

// Hands out session numbers, records what happens to them and knows one
// abbreviation.
class SessionEngine : public CEngineInterfaceStub {
public:
    // Records the session copied from, not the number handed out: duplicating session 3 first
    // stores 3 in `duplicated`, answers 10 and leaves 11 for the next call.
    std::int32_t Duplicate(std::int32_t session) override {
        duplicated.push_back(session);
        events.push_back("duplicate " + std::to_string(session));
        return next_session++;
    }
    void CloseSession(std::int32_t session) override {
        closed.push_back(session);
        events.push_back("close " + std::to_string(session));
    }
    // The session is noted before the text is compared, so a question answered with 0 counts in
    // `asked` too.
    std::int32_t IsAbbr(std::int32_t session, const CWideString& text) override {
        asked.push_back(session);
        return WideToDynString(text) == CDynString("etc.") ? 1 : 0;
    }

    // Starts above the numbers the tests pick themselves (1, 2, 3 and 7), so a session of 10 or
    // more can only come from Duplicate.
    std::int32_t next_session = 10;
    std::vector<std::int32_t> duplicated;
    std::vector<std::int32_t> closed;
    std::vector<std::int32_t> asked;
    // Keeps closes and duplicates in one sequence; the separate vectors cannot tell which of the
    // two came first.
    std::vector<std::string> events;
};

TEST(LanguagePairRefTest, EmptyReferenceHasNoEngineAndNoSession) {
    const LanguagePairRef empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetSession(), -1);
    EXPECT_FALSE(empty.IsAbbr("etc."));
    // Copying must work without an engine to duplicate a session in; the copy is empty again and
    // answers -1 for its session.
    const LanguagePairRef copy = empty;
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetSession(), -1);
}

TEST(LanguagePairRefTest, CopiesHoldSessionsOfTheirOwn) {
    SessionEngine engine;
    {
        const LanguagePairRef original(&engine, 3);
        {
            // The copy gets session 10 from Duplicate(3) and shares only the engine. Leaving the
            // inner block must close 10 and leave 3 open, since `original` still uses it.
            const LanguagePairRef copy = original;
            EXPECT_EQ(copy.GetEngine(), &engine);
            EXPECT_EQ(copy.GetSession(), 10);
            EXPECT_EQ(engine.duplicated, std::vector<std::int32_t>{3});
        }
        EXPECT_EQ(engine.closed, std::vector<std::int32_t>{10}) << "the copy closes its own";
        EXPECT_EQ(original.GetSession(), 3);
    }
    // Leaving the outer block closes the original's session, giving 10 and then 3. A session
    // closed twice, or not at all, would change this list.
    EXPECT_EQ(engine.closed, (std::vector<std::int32_t>{10, 3}));
}

TEST(LanguagePairRefTest, AssignmentClosesItsSessionAndDuplicatesTheOther) {
    SessionEngine engine;
    LanguagePairRef first(&engine, 1);
    const LanguagePairRef second(&engine, 2);
    first = second;
    // `first` gives up session 1 before it asks for a duplicate of 2, and ends with the new number
    // 10. `second` keeps session 2 open throughout.
    EXPECT_EQ(engine.events, (std::vector<std::string>{"close 1", "duplicate 2"}))
        << "the old session goes before the duplicate is made";
    EXPECT_EQ(engine.closed, std::vector<std::int32_t>{1});
    EXPECT_EQ(engine.duplicated, std::vector<std::int32_t>{2});
    EXPECT_EQ(first.GetSession(), 10);

    // Since assignment closes first and duplicates afterwards, assigning a reference to itself
    // would close session 10 and then duplicate a number that is no longer open. The assignment
    // has to notice this case and leave the session alone.
    LanguagePairRef& same = first;
    first = same;
    EXPECT_EQ(engine.closed.size(), 1u) << "assigning to itself keeps the session";
    EXPECT_EQ(engine.duplicated.size(), 1u);
    EXPECT_EQ(first.GetSession(), 10);

    // An empty right-hand side still closes the session held, here 10, and leaves the target
    // without one.
    first = LanguagePairRef();
    EXPECT_EQ(engine.closed, (std::vector<std::int32_t>{1, 10}));
    EXPECT_TRUE(first.IsEmpty());
}

TEST(LanguagePairRefTest, AbbreviationsAreAskedInTheReferencesSession) {
    SessionEngine engine;
    const LanguagePairRef pair(&engine, 7);
    EXPECT_TRUE(pair.IsAbbr("etc."));
    EXPECT_FALSE(pair.IsAbbr("house."));
    EXPECT_EQ(engine.asked, (std::vector<std::int32_t>{7, 7}));
}

// Sessions with a direction each, directions between English (9),
// Spanish (10) and French (12), an engine identity, a dictionary
// selection, readings of texts and words, and base forms.
class PairEngine : public CEngineInterfaceStub {
public:
    // Serves both as an entry of the direction table and as the current state of the engine's
    // session.
    struct Session {
        std::int32_t source;
        std::int32_t target;
    };

    // Weaves the interface language into the answer, as in "Lumivox@9", so names asked in
    // different languages differ. Only this call counts in `identity_asks`; Version and APILevel
    // do not.
    CWideString Name(std::int32_t interfaceLangId) override {
        ++identity_asks;
        return CWideString((name + "@" + std::to_string(interfaceLangId)).c_str());
    }
    CWideString Version() override { return CWideString(version.c_str()); }
    std::int32_t APILevel() override { return level; }
    // Answers the position in `directions`, the number SetDirection takes: with the default table,
    // 10 to 9 is direction 1. A pair that is not listed gives -1.
    std::int32_t Direction(std::int32_t source, std::int32_t target) override {
        for (std::size_t i = 0; i < directions.size(); ++i) {
            if (directions[i].source == source && directions[i].target == target) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }
    // The engine holds one state for all session numbers, so the number is ignored. The direction
    // must be one that Direction found: -1 cast to an unsigned index would read outside the
    // vector.
    void SetDirection(std::int32_t, std::int32_t direction) override {
        session = directions[static_cast<std::size_t>(direction)];
    }
    std::int32_t SessionSourceLang(std::int32_t) override { return session.source; }
    std::int32_t SessionTargetLang(std::int32_t) override { return session.target; }
    std::int32_t GetInterfaceLang(std::int32_t) override { return 9; }
    // An identifier other than 9 or 10 counts as French. Asked in an interface language other than
    // 9 it answers "?", which makes a name built in the wrong language fail its comparison.
    CWideString LangName(std::int32_t langId, std::int32_t interfaceLangId) override {
        const char* name = langId == 9 ? "English" : langId == 10 ? "Spanish" : "French";
        return CWideString(interfaceLangId == 9 ? name : "?");
    }
    std::int32_t DictionaryCount(std::int32_t) override {
        ++dictionary_asks;
        return dictionary_count;
    }
    CDynPairArray GetDictionarySelection(std::int32_t) override { return selection; }
    CWideString Translate(std::int32_t session, const CWideString& text) override {
        return CWideString(std::to_string(session).c_str()) + CWideString(":") + text;
    }
    void SetSentence(std::int32_t session, const CStringPairList& input, const CSentenceRecordRef&,
                     const CNodeRef& node) override {
        sentences.push_back(session);
        sentence_labels.push_back(input.GetLabel().GetStr());
        sentence_nodes_empty.push_back(node.IsEmpty());
    }
    CTransChoiceArray AnalyzeText(std::int32_t, const CWideString&) override {
        return Readings(text_readings);
    }
    CTransChoiceArray AnalyzeWord(std::int32_t, const CWideString&) override {
        return Readings(word_readings);
    }
    std::int32_t IsBaseForm(std::int32_t, const CWideString&) override { return base_form; }

    std::string name = "Lumivox";
    std::string version = "1.0";
    std::int32_t level = 2;
    std::vector<Session> directions = {{9, 10}, {10, 9}};
    Session session = {9, 10};
    // Set independently of the length of `selection`, so a test can put items into the selection
    // that lie past the count.
    std::int32_t dictionary_count = 2;
    CDynPairArray selection;
    std::uint32_t text_readings = 0;
    std::uint32_t word_readings = 0;
    std::int32_t base_form = 0;
    int identity_asks = 0;
    int dictionary_asks = 0;
    std::vector<std::int32_t> sentences;
    std::vector<std::string> sentence_labels;
    std::vector<bool> sentence_nodes_empty;

private:
    // The tests look only at how many readings come back, so the elements stay as SetSize makes
    // them.
    static CTransChoiceArray Readings(std::uint32_t count) {
        CTransChoiceArray readings;
        readings.SetSize(count);
        return readings;
    }
};

std::string Narrow(const CWideString& text) {
    return WideToDynString(text).GetStr();
}

TEST(LanguagePairRefTest, NameFollowsTheDirectionBothWays) {
    PairEngine engine;
    LanguagePairRef pair(&engine, 4);
    EXPECT_EQ(Narrow(pair.GetName()), "English / Spanish");
    ASSERT_TRUE(pair.ReverseDirection());
    EXPECT_EQ(Narrow(pair.GetName()), "Spanish / English");

    // With {9, 12} as the sole direction, Direction answers -1 for 12 to 9. ReverseDirection must
    // then report false and leave the session as it was, which the unchanged name confirms.
    engine.directions = {{9, 12}};
    engine.session = {9, 12};
    EXPECT_FALSE(pair.ReverseDirection()) << "no French to English direction";
    EXPECT_EQ(Narrow(pair.GetName()), "English / French");

    LanguagePairRef empty;
    EXPECT_EQ(Narrow(empty.GetName()), "");
    EXPECT_FALSE(empty.ReverseDirection());
}

TEST(LanguagePairRefTest, EquivalenceComparesLanguagesEngineAndDictionariesInOrder) {
    struct Case {
        const char* what;
        void (*change)(PairEngine&);
        bool equivalent;
    };
    // A row changes `theirs` after both selections were filled with (0, 1) and (1, 0). The active
    // flag is compared by its low byte: 0x101 has the low byte 1, the same as the flag 1 on the
    // other side. The last row grows the selection to a third item, but the dictionary count stays
    // 2, so that item is not compared.
    const Case cases[] = {
        {"the same", [](PairEngine&) {}, true},
        {"another target", [](PairEngine& e) { e.session.target = 12; }, false},
        {"another engine name", [](PairEngine& e) { e.name = "Other"; }, false},
        {"another version", [](PairEngine& e) { e.version = "1.1"; }, false},
        {"another level", [](PairEngine& e) { e.level = 1; }, false},
        {"more dictionaries", [](PairEngine& e) { e.dictionary_count = 3; }, false},
        {"another order", [](PairEngine& e) { e.selection.SetAtGrow(1, 0, 1); }, false},
        {"another active flag", [](PairEngine& e) { e.selection.SetAtGrow(0, 0, 0); }, false},
        {"a flag alike in its low byte", [](PairEngine& e) { e.selection.SetAtGrow(0, 0, 0x101); },
         true},
        {"a difference past the count", [](PairEngine& e) { e.selection.SetAtGrow(2, 7, 1); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PairEngine mine;
        PairEngine theirs;
        for (PairEngine* engine : {&mine, &theirs}) {
            engine->selection.Add(0, 1);
            engine->selection.Add(1, 0);
        }
        c.change(theirs);
        // The engine objects and session numbers differ even in the rows expected to be
        // equivalent: the comparison goes by what the engines report, not by identity.
        const LanguagePairRef a(&mine, 1);
        const LanguagePairRef b(&theirs, 2);
        EXPECT_EQ(a.IsEquivalent(b), c.equivalent);
    }

    PairEngine mine;
    PairEngine theirs;
    // The counters show where the comparison stops. With source 12 against 9 neither engine may be
    // asked its name; with the languages alike again and the name different, neither may be asked
    // for its dictionary count.
    theirs.session.source = 12;
    EXPECT_FALSE(LanguagePairRef(&mine, 1).IsEquivalent(LanguagePairRef(&theirs, 2)));
    EXPECT_EQ(mine.identity_asks + theirs.identity_asks, 0) << "languages are compared first";
    theirs.session.source = 9;
    theirs.name = "Other";
    EXPECT_FALSE(LanguagePairRef(&mine, 1).IsEquivalent(LanguagePairRef(&theirs, 2)));
    EXPECT_EQ(mine.dictionary_asks + theirs.dictionary_asks, 0) << "then the engine";

    const LanguagePairRef empty;
    const LanguagePairRef bound(&mine, 1);
    // Equivalence is not reflexive: an empty reference does not even match itself, so this answer
    // cannot serve to detect two empty references.
    EXPECT_FALSE(empty.IsEquivalent(empty));
    EXPECT_FALSE(empty.IsEquivalent(bound));
    EXPECT_FALSE(bound.IsEquivalent(empty)) << "an empty reference is like no other";
    EXPECT_FALSE(bound.IsSameEngine(empty));
    EXPECT_FALSE(bound.IsSameDictionaries(empty));
}

TEST(LanguagePairRefTest, EntriesNeedAReadingOfTheText) {
    struct Case {
        std::uint32_t text;
        std::uint32_t word;
        std::int32_t base;
        std::uint32_t entries;
        bool known;
    };
    // The text's readings decide whether there are entries at all, and only the first of them is
    // used, followed by the word's readings. Row two gives 1 + 2 = 3, row three 1 + 0 = 1, and row
    // one 0 despite two word readings. A word is known when the text has readings or the engine
    // calls it a base form.
    const Case cases[] = {
        {0, 2, 0, 0, false}, // the word alone has readings; the text has none
        {3, 2, 0, 3, true},  // the first of the text, then both of the word
        {1, 0, 0, 1, true},
        {0, 0, 1, 0, true}, // a base form without readings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.text) + " " + std::to_string(c.word));
        PairEngine engine;
        engine.text_readings = c.text;
        engine.word_readings = c.word;
        engine.base_form = c.base;
        const LanguagePairRef pair(&engine, 1);
        EXPECT_EQ(pair.LookUpEntries("cat").GetCount(), c.entries);
        EXPECT_EQ(pair.IsWordKnown("cat"), c.known);
        CTransChoiceArray readings;
        // LookUp hands over the text's readings unreduced, without those of the word.
        pair.LookUp("cat", readings);
        EXPECT_EQ(readings.GetCount(), c.text);
    }
}

TEST(LanguagePairRefTest, TextsAndSentencesGoToTheReferencesSession) {
    PairEngine engine;
    const LanguagePairRef pair(&engine, 6);
    EXPECT_EQ(std::string(pair.TranslateText("The cat.").GetStr()), "6:The cat.");
    CStringPairList input;
    input.SetLabel("<pa1>");
    // The node argument is left out here, and the engine must still receive one, an empty one.
    pair.SetSentence(input, CSentenceRecordRef());
    EXPECT_EQ(engine.sentences, std::vector<std::int32_t>{6});
    EXPECT_EQ(engine.sentence_labels, std::vector<std::string>{"<pa1>"});
    EXPECT_EQ(engine.sentence_nodes_empty, std::vector<bool>{true});
}

// Walks a sorted headword list of its own, in whichever session asks.
class WalkingEngine : public CEngineInterfaceStub {
public:
    // upper_bound finds the first headword greater than `word`, so "cat" leads to "dog". The word
    // itself need not be in the list: "cow" would lead to "dog" as well.
    CWideString NextWord(std::int32_t session, const CWideString& word) override {
        sessions.push_back(session);
        const auto it = std::upper_bound(words.begin(), words.end(), Text(word));
        return CWideString(it == words.end() ? "" : it->c_str());
    }
    // lower_bound finds the first headword not less than `word`, and the one before it is the
    // answer. The check for begin() has to come first, since stepping back from there is
    // undefined.
    CWideString PreviousWord(std::int32_t session, const CWideString& word) override {
        sessions.push_back(session);
        const auto it = std::lower_bound(words.begin(), words.end(), Text(word));
        return CWideString(it == words.begin() ? "" : std::prev(it)->c_str());
    }
    static std::string Text(const CWideString& word) { return WideToDynString(word).GetStr(); }

    // Must stay in ascending order, because both walks use binary searches.
    std::vector<std::string> words{"bat", "cat", "dog"};
    std::vector<std::int32_t> sessions;
};

TEST(LanguagePairRefTest, NeighbouringHeadwordsComeFromTheSessionsDictionaries) {
    WalkingEngine engine;
    const LanguagePairRef pair(&engine, 4);
    EXPECT_EQ(std::string(pair.NextWord("cat").GetStr()), "dog");
    EXPECT_EQ(std::string(pair.PreviousWord("cat").GetStr()), "bat");
    EXPECT_EQ(std::string(pair.NextWord("dog").GetStr()), "") << "past the last headword";
    EXPECT_EQ(std::string(pair.PreviousWord("bat").GetStr()), "") << "before the first";
    // Four calls, four entries: the questions at either end of the list also went to the engine in
    // session 4.
    EXPECT_EQ(engine.sessions, (std::vector<std::int32_t>{4, 4, 4, 4}));

    const LanguagePairRef empty;
    EXPECT_EQ(std::string(empty.NextWord("cat").GetStr()), "");
    EXPECT_EQ(std::string(empty.PreviousWord("cat").GetStr()), "");
}

// Marks each answer with the operation and the session that gave it.
class BaseFormEngine : public CEngineInterfaceStub {
public:
    CWideString BaseForm(std::int32_t session, const CWideString& word) override {
        return Mark("base", session, word);
    }
    CWideString DeriveBaseForm1(std::int32_t session, const CWideString& word) override {
        return Mark("one", session, word);
    }
    CWideString DeriveBaseForm2(std::int32_t session, const CWideString& word) override {
        return Mark("two", session, word);
    }

private:
    // Builds answers such as "base3:sleeps". The three operations use different prefixes, so a
    // method passed on to the wrong engine call is told apart from the right one.
    static CWideString Mark(const std::string& what, std::int32_t session,
                            const CWideString& word) {
        const std::string text =
            what + std::to_string(session) + ":" + WideToDynString(word).GetStr();
        return CWideString(text.c_str());
    }
};

TEST(LanguagePairRefTest, BaseFormsComeFromTheSessionAndAnEmptyReferenceAnswersEmpty) {
    BaseFormEngine engine;
    const LanguagePairRef pair(&engine, 3);
    EXPECT_EQ(std::string(pair.BaseForm("sleeps").GetStr()), "base3:sleeps");
    EXPECT_EQ(std::string(pair.DeriveBaseForm1("sleeps").GetStr()), "one3:sleeps");
    EXPECT_EQ(std::string(pair.DeriveBaseForm2("sleeps").GetStr()), "two3:sleeps");

    const LanguagePairRef empty;
    EXPECT_EQ(std::string(empty.BaseForm("sleeps").GetStr()), "");
    EXPECT_EQ(std::string(empty.DeriveBaseForm1("sleeps").GetStr()), "");
    EXPECT_EQ(std::string(empty.DeriveBaseForm2("sleeps").GetStr()), "");
}

TEST(LanguagePairRefTest, CharacterMapsAreThoseOfTheSessionsLanguages) {
    PairEngine engine;
    const LanguagePairRef pair(&engine, 1);
    CDynString source;
    CDynString target;
    pair.GetCharMaps(source, target);
    EXPECT_EQ(std::string(source.GetStr()), GetLanguageCharMap(LanguageOfLangId(9)).GetStr());
    EXPECT_EQ(std::string(target.GetStr()), GetLanguageCharMap(LanguageOfLangId(10)).GetStr());
    // Keeps the comparison above from passing merely because both sides are empty.
    EXPECT_NE(std::string(target.GetStr()), "");
    // A Windows language identifier holds the primary language in its low ten bits and the
    // sublanguage above them. 0x400 | 10 is therefore still primary language 10 and must give the
    // same map as the session's target.
    EXPECT_EQ(std::string(LanguageCharMapOf(0x400 | 10).GetStr()), target.GetStr())
        << "the sublanguage bits do not count";
}

// "aufeinanderlegen" begins with both "auf" and "aufeinander", so the longer particle has to be
// tried before the shorter one; otherwise the answer would be "auf". A word for which no particle
// is found gives an empty string, as the capitalised "Umbauen" does.
TEST(LanguagePairRefTest, GermanParticleIsTheFirstThatBeginsTheWord) {
    EXPECT_EQ(std::string(GermanParticleOf("aufeinanderlegen").GetStr()), "aufeinander");
    EXPECT_EQ(std::string(GermanParticleOf("aufbauen").GetStr()), "auf");
    EXPECT_EQ(std::string(GermanParticleOf("Umbauen").GetStr()), "");
}

} // namespace
