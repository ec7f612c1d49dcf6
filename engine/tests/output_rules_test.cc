/*
 * Runs contraction and punctuation rules over short lists of output pieces and compares the words
 * that remain. The pieces go into a pair list and a map is built over it; the rules change the
 * map, and the words are read back through both. Some tests apply the whole set of rules for a
 * target language, others a single hand-made record through the join, replacement or rewrite call.
 * Since no sentence tree stands behind the pieces, conditions on word kinds see kind 0.
 */
#include "engine/output_rules.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "engine/sentence_context.h"
#include "model/contraction_map.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "model/word_analyzer.h"
#include "surface/contraction_tables.h"

namespace {

// Output pieces as output assembly hands them to the rules: one word per
// piece, over a translated tree that has no leaves (every word kind 0).
class OutputRules {
public:
    OutputRules(std::int32_t target, std::initializer_list<const char*> pieces)
        : context_(kLangEnglish, target, CWordAnalyzer(), &record_) {
        for (const char* piece : pieces) {
            pairs_.AddPair(piece, "");
        }
        // The map is built once the list is complete, so that it starts with one word for each
        // piece.
        map_.BuildFrom(pairs_);
    }

    const CSentenceContext& Context() const { return *context_.GetBody(); }
    CContractionMap& Map() { return map_; }
    // Read-only, unlike the map: a rule records its result in the map and leaves the original
    // pieces as they were.
    const CStringPairList& Pairs() const { return pairs_; }
    CSentenceRecordRef& Kinds() { return kinds_; }

    // The output words, joined by blanks.
    std::string Words() const {
        std::string words;
        // The count comes from the map and not from the list, because a join lowers it: "de",
        // "el", "libro" are three pieces but end as the two words "del" and "libro".
        for (std::uint32_t w = 0; w < map_.GetWordCount(); ++w) {
            const CDynString text = map_.GetWholeText(static_cast<std::int32_t>(w), pairs_);
            words += (w == 0 ? "" : " ") + std::string(text.GetStr(), text.GetLength());
        }
        return words;
    }

private:
    // Declared ahead of the context, which is constructed with a pointer to it and must not
    // outlive it.
    CSentenceRecordRef record_;
    CSentenceContextRef context_;
    CStringPairList pairs_;
    CContractionMap map_;
    CSentenceRecordRef kinds_;
};

std::string AllRules(std::int32_t target, std::initializer_list<const char*> pieces) {
    // A new set of pieces for each call, so no case sees the map another one has changed.
    OutputRules rules(target, pieces);
    rules.Context().ApplyOutputRules(rules.Map(), rules.Pairs());
    return rules.Words();
}

TEST(OutputRulesTest, PunctuationJoinTable) {
    const auto& table = PunctuationJoinTable();
    // Both calls must return the same object, not an equal copy.
    EXPECT_EQ(&table, &PunctuationJoinTable());
    for (const CContractionRecord& record : table) {
        EXPECT_EQ(record.language, 999u);
        EXPECT_EQ(record.kind, static_cast<std::uint32_t>(kContractionJoin));
    }
    // These checks rely on fixed row numbers, so a row added ahead of them in the table shifts
    // what they compare.
    EXPECT_TRUE(table[0].firstPattern == table[5].firstPattern);
    EXPECT_TRUE(table[3].firstResult == CDynString("?"));
}

TEST(OutputRulesTest, TargetLanguageTables) {
    // The rows also fix how case is carried over: "De el" gives "Del" and "DE EL" gives "DEL", but
    // the mixed "dE" is left alone. Punctuation collapses to the end mark, so "no , , ?" becomes
    // "no ?".
    const struct {
        std::int32_t target;
        std::initializer_list<const char*> pieces;
        // A blank separates two words of the map, so "es-Haus" is a single word. There the hyphen
        // has joined "es" before "mit" could contract with it; without the hyphen in between, "MIT
        // ES" does become "DAMIT".
        const char* words;
    } cases[] = {
        {kLangEnglish, {"yes", ",", "."}, "yes ."},
        {kLangEnglish, {".", "."}, "."},
        {kLangEnglish, {"no", ",", ",", "?"}, "no ?"},
        {kLangSpanish, {"de", "el", "libro"}, "del libro"},
        {kLangSpanish, {"De", "el", "libro"}, "Del libro"},
        {kLangSpanish, {"DE", "EL", "LIBRO"}, "DEL LIBRO"},
        {kLangSpanish, {"dE", "el"}, "dE el"},
        {kLangSpanish, {"agua", "y", "hilo"}, "agua e hilo"},
        {kLangEnglish, {"a", "apple"}, "an apple"},
        {kLangEnglish, {"A", "apple"}, "An apple"},
        // The French row asks for a noun after "ce"; these words have no kind.
        {kLangFrench, {"ce", "arbre"}, "ce arbre"},
        // Words that the rules put in have no kind either: "il" after the
        // conjunction "si" asks for none, but "si" itself for a conjunction.
        {kLangFrench, {"ce", "est", "ce", "\xE9tait"}, "c'est c'\xE9tait"},
        {kLangFrench, {"si", "il", "si", "ils"}, "si il si ils"},
        {kLangItalian, {"pane", "e", "acqua"}, "pane ed acqua"},
        {kLangItalian, {"io", "e", "Elena"}, "io ed Elena"},
        {kLangItalian, {"E", "ecco"}, "Ed ecco"},
        {kLangItalian, {"Glielo", "ho", "dato"}, "Gliel'ho dato"},
        {kLangItalian, {"ci", "andiamo", "ci", "era"}, "c'andiamo c'era"},
        {kLangItalian, {"Ci", "ho", "pensato"}, "Ci ho pensato"},
        {kLangItalian,
         {"con", "i", "nostri", "amici", "con", "il", "cane"},
         "coi nostri amici col cane"},
        {kLangItalian, {"gliela", "abbiamo", "data"}, "gliela abbiamo data"},
        // The Italian rows ask for a noun after "migliore"; these words have no kind.
        {kLangItalian, {"migliore", "di", "te"}, "migliore di te"},
        {kLangGerman, {"mit", "es", "-", "Haus"}, "mit es-Haus"},
        {kLangGerman, {"Haus", "-", "Tür", "zu"}, "Haus-Tür zu"},
        {kLangGerman, {"MIT", "ES", "Haus", "-"}, "DAMIT Haus-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AllRules(c.target, c.pieces), c.words) << c.words;
    }
}

TEST(OutputRulesTest, JoinWithAWordWildcard) {
    // "~w~" matches a whole word and puts it into the result: "foo" is kept as "[foo]", while
    // "bar" is matched literally and disappears. The empty last field goes with a join, which
    // leaves one word where there were two.
    const CContractionRecord rule(999, kContractionJoin, "~w~", 0, "bar", 0, "[~w~]", "");
    OutputRules rules(kLangEnglish, {"foo", "bar", "baz"});
    rules.Context().ApplyJoinRule(rules.Map(), rules.Pairs(), rules.Kinds(), rule, -1);
    EXPECT_EQ(rules.Words(), "[foo] baz");
}

TEST(OutputRulesTest, JoinBySuffixAndPrefix) {
    // "*s" takes a word that ends in "s", "-*" one that begins with "-".
    const CContractionRecord rule(999, kContractionJoin, "*s", 0, "-*", 0, "*s-*", "");
    const struct {
        // The stars of the result are filled in order: "Haus" gives "Hau" and "-tür" gives "tür",
        // so "*s-*" becomes "Haus-tür". A star may also stand for nothing, as in "s" and "-". In
        // the last row the rule passes over "+-tür" and still finds the pair after it.
        std::initializer_list<const char*> pieces;
        const char* words;
    } cases[] = {
        {{"Haus", "-tür", "x"}, "Haus-tür x"},
        {{"s", "-"}, "s-"},
        {{"Hund", "-tür"}, "Hund -tür"},
        {{"Haus", "tür"}, "Haus tür"},
        {{"x", "Haus", "+-tür", "Maus", "-tor"}, "x Haus +-tür Maus-tor"},
    };
    for (const auto& c : cases) {
        OutputRules rules(kLangEnglish, c.pieces);
        rules.Context().ApplyJoinRule(rules.Map(), rules.Pairs(), rules.Kinds(), rule, -1);
        EXPECT_EQ(rules.Words(), c.words) << c.words;
    }
}

TEST(OutputRulesTest, ConditionsOnTheWordKinds) {
    // Every word has kind 0: a positive condition never holds, a negative
    // one holds in the wildcard form only.
    const CContractionRecord plain(999, kContractionJoin, "a", 3, "b", 0, "ab", "");
    // The second pattern has 0 as its kind, which sets no condition, so "b" matches here although
    // it has no kind.
    const CContractionRecord negative(999, kContractionJoin, "~w~", -3, "b", 0, "~w~b", "");
    OutputRules rules(kLangEnglish, {"a", "b"});
    // This rule changes nothing, so the same pieces can serve for the second one.
    rules.Context().ApplyJoinRule(rules.Map(), rules.Pairs(), rules.Kinds(), plain, -1);
    EXPECT_EQ(rules.Words(), "a b");
    rules.Context().ApplyJoinRule(rules.Map(), rules.Pairs(), rules.Kinds(), negative, -1);
    EXPECT_EQ(rules.Words(), "ab");
}

TEST(OutputRulesTest, ReplacementOfOneWordBySuffixAndPrefix) {
    const struct {
        // The pattern and, below it, its replacement. The text matched by the star is carried
        // over: "going" against "*ing" leaves "go", and "*in'" makes "goin'" of it.
        const char* a;
        const char* b;
        std::initializer_list<const char*> pieces;
        const char* words;
    } cases[] = {
        {"foo", "bar", {"x", "foo", "Foo", "FOO"}, "x bar Bar BAR"},
        {"*ing", "*in'", {"going", "sing"}, "goin' sin'"},
        {"un*", "non*", {"undo", "under"}, "nondo nonder"},
    };
    for (const auto& c : cases) {
        // For this kind of rule the second pattern field holds the new word, and the two result
        // fields stay empty. The case of the word found is kept, so "Foo" turns into "Bar" and
        // "FOO" into "BAR".
        const CContractionRecord rule(999, kContractionRewrite, c.a, 0, c.b, 0, "", "");
        OutputRules rules(kLangEnglish, c.pieces);
        rules.Context().ApplyReplacementRule(rules.Map(), rules.Pairs(), rules.Kinds(), rule);
        EXPECT_EQ(rules.Words(), c.words) << c.a;
    }
}

TEST(OutputRulesTest, RewriteBeforeAVowel) {
    // "%" stands for a word that begins with a vowel and is kept as it is. Unlike a join, this
    // rule leaves two words: "ce arbre" becomes "cet arbre". An accented vowel counts too, as in
    // "âne", but the "h" of "hibou" does not.
    const CContractionRecord rule(999, kContractionPair, "ce", 0, "%", 0, "cet", "%");
    const struct {
        std::int32_t target;
        std::initializer_list<const char*> pieces;
        const char* words;
    } cases[] = {
        {kLangFrench, {"ce", "arbre", "ce", "âne", "ce", "hibou"}, "cet arbre cet âne ce hibou"},
        {kLangFrench, {"CE", "ARBRE"}, "CET ARBRE"},
        // One "vieux" pair is passed over; the rule goes on after it.
        {kLangFrench, {"vieux", "amis", "ce", "arbre"}, "vieux amis cet arbre"},
    };
    for (const auto& c : cases) {
        OutputRules rules(c.target, c.pieces);
        rules.Context().ApplyRewriteRule(rules.Map(), rules.Pairs(), rules.Kinds(), rule);
        EXPECT_EQ(rules.Words(), c.words);
    }
    const CContractionRecord vieil(999, kContractionPair, "vieux", 0, "%", 0, "vieil", "%");
    // The same first word occurs twice: the pair with "amis" stays as it is, and the rule must
    // still go on and change the one with "arbre".
    OutputRules rules(kLangFrench, {"vieux", "amis", "vieux", "arbre"});
    rules.Context().ApplyRewriteRule(rules.Map(), rules.Pairs(), rules.Kinds(), vieil);
    EXPECT_EQ(rules.Words(), "vieux amis vieil arbre");
}

} // namespace
