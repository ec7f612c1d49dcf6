/*
 * Checks, language by language, how contracted words are taken apart into up to three words, some
 * with a part-of-speech code. A helper runs the splitter and turns its result into one line of
 * text, so that each case is a plain comparison of strings. The cases pair words that split with
 * look-alikes that must not. The splitter needs no dictionary, only the language and the word.
 */
#include "morphology/contraction_splitting.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "morphology/inflection/tests/table_fixture.h"

namespace {

// A split as text: "first (code) | second (code) | third", codes shown only
// when set, and "!" before it when the word did not split.
std::string Split(std::int32_t language, const char* word) {
    CContractionParts parts;
    // Old values are left in the parts on purpose: a splitter that did not reset them would show
    // "stale" or 99 even for a word it refuses.
    parts.first = "stale";
    parts.secondPofS = 99;
    const bool split = SplitSourceContractions(language, CDynString(word), parts);
    const auto code = [](std::uint8_t value) {
        // to_string widens the byte to a number; appended directly, it would become a character.
        return value == 0 ? std::string() : " (" + std::to_string(value) + ")";
    };
    EXPECT_EQ(parts.thirdPofS, 0) << word;
    return std::string(split ? "" : "!") + Text(parts.first) + code(parts.firstPofS) + " | " +
           Text(parts.second) + code(parts.secondPofS) + " | " + Text(parts.third);
}

struct SplitCase {
    std::int32_t language;
    const char* word;
    const char* parts;
};

void CheckCases(std::initializer_list<SplitCase> cases) {
    for (const SplitCase& c : cases) {
        EXPECT_EQ(Split(c.language, c.word), c.parts) << c.language << " " << c.word;
    }
}

// The first word keeps the case it was written in and the added one is lower case, as "CANNOT"
// gives "CAN" and "not". A hit need not have two words: "an" just becomes "a". "'s" and "s'" are
// refused because no word is left before the ending, and the "'d" stays as it is, without a choice
// of verb.
TEST(ContractionSplittingTest, English) {
    CheckCases({
        {kLangEnglish, "It's", "It | is | "},
        {kLangEnglish, "won't", "will (3) | not | "},
        {kLangEnglish, "shan't", "shall (3) | not | "},
        {kLangEnglish, "CANNOT", "CAN (3) | not | "},
        {kLangEnglish, "an", "a |  | "},
        {kLangEnglish, "I'm", "I | am | "},
        {kLangEnglish, "don't", "do | not | "},
        {kLangEnglish, "we'll", "we | will (3) | "},
        {kLangEnglish, "they're", "they | are | "},
        {kLangEnglish, "I've", "I | have | "},
        {kLangEnglish, "I'd", "I | 'd | "},
        {kLangEnglish, "he'd", "he | 'd | "},
        {kLangEnglish, "x'd", "! |  | "},
        {kLangEnglish, "ID'S", "ID | 's | "},
        {kLangEnglish, "'s", "! |  | "},
        {kLangEnglish, "students'", "students | 's | "},
        {kLangEnglish, "s'", "! |  | "},
        {kLangEnglish, "o'clock", "! |  | "},
        {kLangEnglish, "dog", "! |  | "},
        {kLangEnglish, "", "! |  | "},
    });
}

// A refused word can still fill the third part: "o'neill" does not split, yet leaves "neill"
// there. The capital passes to a first word that is spelled differently, so "Pelo" gives "Por".
TEST(ContractionSplittingTest, SpanishAndPortuguese) {
    CheckCases({
        {kLangSpanish, "DEL", "DE | el | "},
        {kLangSpanish, "Del", "De | el | "},
        {kLangSpanish, "al", "a | el | "},
        {kLangSpanish, "conmigo", "con | mí | "},
        {kLangSpanish, "VD", "UD. |  | "},
        {kLangSpanish, "Vd", "Ud. |  | "},
        {kLangSpanish, "o'neill", "! |  | neill"},
        {kLangPortuguese, "Pelo", "Por (6) | o (9) | "},
        {kLangPortuguese, "d'água", "de |  | água"},
        {kLangPortuguese, "dele", "de (6) | ele (14) | "},
        {kLangPortuguese, "do", "de (6) | o | "},
        {kLangPortuguese, "noutras", "em | outras | "},
        {kLangPortuguese, "àquilo", "a | aquilo | "},
        {kLangPortuguese, "desse", "! |  | "},
    });
}

// Parts can change places: "Worüber" puts the preposition first and moves the capital to it, as
// "Über" and "was". In "anzufangen" the inner "zu" is taken out and the rest joined to "anfangen".
// "wär's" gets back its lost "e", while "war's" has none to restore.
TEST(ContractionSplittingTest, German) {
    CheckCases({
        {kLangGerman, "beim", "bei | dem (9) | "},
        {kLangGerman, "dabei", "bei | es (9) | "},
        {kLangGerman, "Worüber", "Über | was (9) | "},
        {kLangGerman, "war's", "war | es (9) | "},
        {kLangGerman, "wär's", "wäre | es (9) | "},
        {kLangGerman, "derjenige", "der (9) | jenige | "},
        {kLangGerman, "Derselbe", "Der (9) | selbe | "},
        {kLangGerman, "anzufangen", "zu | anfangen (3) | "},
        {kLangGerman, "damit", "! |  | "},
        {kLangGerman, "geht's", "! |  | s"},
    });
}

// What follows decides how "s'" is read: "si" before il and ils, "se" before en. A contraction
// after the apostrophe is split in turn, so "d'au" gives three words. With "-t-" the third part
// holds the pronoun and the second stays empty; "-t-il" counts as split even with nothing in
// front.
TEST(ContractionSplittingTest, French) {
    CheckCases({
        {kLangFrench, "l'eau", "l' | eau | "},
        {kLangFrench, "D'aux", "De | à | les"},
        {kLangFrench, "d'au", "de | à | le"},
        {kLangFrench, "j'ai", "je | ai | "},
        {kLangFrench, "C'est", "Ce | est | "},
        {kLangFrench, "S'ILS", "SI | ils | "},
        {kLangFrench, "s'il", "si | il | "},
        {kLangFrench, "s'en", "se | en | "},
        {kLangFrench, "lorsqu'il", "lorsque | il | "},
        {kLangFrench, "jusqu'à", "jusque | à | "},
        {kLangFrench, "aux", "à | les | "},
        {kLangFrench, "du", "de | le | "},
        {kLangFrench, "livre-ci", "livre | ci | "},
        {kLangFrench, "celui-ci", "! |  | "},
        {kLangFrench, "homme-là", "homme | là | "},
        {kLangFrench, "a-t-il", "a |  | il"},
        {kLangFrench, "-t-", "! |  | "},
        {kLangFrench, "-t--t-", "! |  | "},
        {kLangFrench, "-t-il", " |  | il"},
        {kLangFrench, "aujourd'hui", "! |  | "},
    });
}

// Near pairs mark the limits: "gl'" is completed to "gli" before "italiani" but not before
// "altri", and "buon'" to "buona" before "anima" but not before "ora". The refused ones still
// leave the rest of the word in the third part.
TEST(ContractionSplittingTest, Italian) {
    CheckCases({
        {kLangItalian, "dell'uomo", "di | l' | uomo"},
        {kLangItalian, "Dell'uomo", "Di | l' | uomo"},
        {kLangItalian, "glielo", "gli | lo | "},
        {kLangItalian, "gliel'ha", "gli | l' | ha"},
        {kLangItalian, "all'", "a | l' | "},
        {kLangItalian, "col", "con | il | "},
        {kLangItalian, "l'acqua", "l' |  | acqua"},
        {kLangItalian, "tutt'altro", "tutt_ |  | altro"},
        {kLangItalian, "vent'anni", "venti | anni | "},
        {kLangItalian, "quell'uomo", "quell' | uomo | "},
        {kLangItalian, "d'oro", "di (6) | oro | "},
        {kLangItalian, "gl'italiani", "gli (14) | italiani | "},
        {kLangItalian, "gl'altri", "! |  | altri"},
        {kLangItalian, "c'era", "ci | era | "},
        {kLangItalian, "buon'anima", "buona | anima | "},
        {kLangItalian, "buon'ora", "! |  | ora"},
        {kLangItalian, "degl'inglesi", "di | gli | inglesi"},
        {kLangItalian, "casa", "! |  | "},
    });
}

} // namespace
