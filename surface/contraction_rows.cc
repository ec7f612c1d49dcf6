// The English, Spanish, German and French contraction rows, in table order.
// French "de" and "à" join "le" and "les" whatever their word is, so that
// the preposition that ends a verb of several words joins the article too
// ("participer* à": "Nous participons au jeu.").
// The output assembly applies every row over the whole sentence, one after
// another, so repeated rows and rows that find nothing left are kept.

#include "surface/contraction_rows.h"

using namespace contraction_rows;

namespace {

// "an" before every vowel letter, "u"-words included.
constexpr ContractionRow kEnglish[] = {
    {kJoin, "to", 0, "to", 0, "to", ""},        // 0
    {kJoin, "a", 0, "other", 0, "another", ""}, // 1
    {kPair, "a", 0, "a*", 0, "an", "a*"},       // 2
    {kPair, "a", 0, "e*", 0, "an", "e*"},       // 3
    {kPair, "a", 0, "i*", 0, "an", "i*"},       // 4
    {kPair, "a", 0, "o*", 0, "an", "o*"},       // 5
    {kPair, "a", 0, "u*", 0, "an", "u*"},       // 6
    {kJoin, "can", 0, "not", 0, "cannot", ""},  // 7
};

// Row 12 changes nothing, so row 14 still applies to "y" + "hielo".
constexpr ContractionRow kSpanish[] = {
    {kJoin, "de", 0, "el", 0, "del", ""},       // 0
    {kJoin, "a", 0, "el", 0, "al", ""},         // 1
    {kPair, "le", 0, "lo", 0, "se", "lo"},      // 2
    {kPair, "les", 0, "lo", 0, "se", "lo"},     // 3
    {kPair, "le", 0, "la", 0, "se", "la"},      // 4
    {kJoin, "con", 0, "mí", 0, "conmigo", ""},  // 5
    {kJoin, "con", 0, "ti", 0, "contigo", ""},  // 6
    {kJoin, "más", 0, "mejor", 0, "mejor", ""}, // 7
    {kJoin, "más", 0, "bueno", 0, "mejor", ""}, // 8
    {kJoin, "más", 0, "buena", 0, "mejor", ""}, // 9
    {kJoin, "más", 0, "malo", 0, "peor", ""},   // 10
    {kJoin, "más", 0, "mala", 0, "peor", ""},   // 11
    {kPair, "y", 0, "hie*", 0, "y", "hie*"},    // 12
    {kPair, "y", 0, "i*", 0, "e", "i*"},        // 13
    {kPair, "y", 0, "hi*", 0, "e", "hi*"},      // 14
    {kPair, "o", 0, "o*", 0, "u", "o*"},        // 15
    {kPair, "o", 0, "ho*", 0, "u", "ho*"},      // 16
};

// Row 3 repeats row 2; row 16 ("darnach") never finds a pair that row 9 has
// not joined.
constexpr ContractionRow kGerman[] = {
    {kJoin, "-", 0, "~w~", 0, "-~w~", ""},              // 0
    {kJoin, "~w~", 0, "-*", 0, "~w~-*", ""},            // 1
    {kJoin, "bei", 0, "es", 0, "dabei", ""},            // 2
    {kJoin, "bei", 0, "es", 0, "dabei", ""},            // 3
    {kJoin, "durch", 0, "es", 0, "dadurch", ""},        // 4
    {kJoin, "für", 0, "es", 0, "dafür", ""},            // 5
    {kJoin, "gegen", 0, "es", 0, "dagegen", ""},        // 6
    {kJoin, "hinter", 0, "es", 0, "dahinter", ""},      // 7
    {kJoin, "mit", 0, "es", 0, "damit", ""},            // 8
    {kJoin, "nach", 0, "es", 0, "danach", ""},          // 9
    {kJoin, "neben", 0, "es", 0, "daneben", ""},        // 10
    {kJoin, "über", 0, "es", 0, "darüber", ""},         // 11
    {kJoin, "an", 0, "es", 0, "daran", ""},             // 12
    {kJoin, "auf", 0, "es", 0, "darauf", ""},           // 13
    {kJoin, "aus", 0, "es", 0, "daraus", ""},           // 14
    {kJoin, "in", 0, "es", 0, "darin", ""},             // 15
    {kJoin, "nach", 0, "es", 0, "darnach", ""},         // 16
    {kJoin, "neben", 0, "es", 0, "darneben", ""},       // 17
    {kJoin, "um", 0, "es", 0, "darum", ""},             // 18
    {kJoin, "unter", 0, "es", 0, "darunter", ""},       // 19
    {kJoin, "von", 0, "es", 0, "davon", ""},            // 20
    {kJoin, "vor", 0, "es", 0, "davor", ""},            // 21
    {kJoin, "zu", 0, "es", 0, "dazu", ""},              // 22
    {kJoin, "zwischen", 0, "es", 0, "dazwischen", ""},  // 23
    {kJoin, "bei", 0, "was", 0, "wobei", ""},           // 24
    {kJoin, "durch", 0, "was", 0, "wodurch", ""},       // 25
    {kJoin, "für", 0, "was", 0, "wofür", ""},           // 26
    {kJoin, "gegen", 0, "was", 0, "wogegen", ""},       // 27
    {kJoin, "hinter", 0, "was", 0, "wohinter", ""},     // 28
    {kJoin, "mit", 0, "was", 0, "womit", ""},           // 29
    {kJoin, "nach", 0, "was", 0, "wonach", ""},         // 30
    {kJoin, "neben", 0, "was", 0, "woneben", ""},       // 31
    {kJoin, "über", 0, "was", 0, "worüber", ""},        // 32
    {kJoin, "an", 0, "was", 0, "woran", ""},            // 33
    {kJoin, "auf", 0, "was", 0, "worauf", ""},          // 34
    {kJoin, "aus", 0, "was", 0, "woraus", ""},          // 35
    {kJoin, "in", 0, "was", 0, "worin", ""},            // 36
    {kJoin, "um", 0, "was", 0, "worum", ""},            // 37
    {kJoin, "unter", 0, "was", 0, "worunter", ""},      // 38
    {kJoin, "von", 0, "was", 0, "wovon", ""},           // 39
    {kJoin, "vor", 0, "was", 0, "wovor", ""},           // 40
    {kJoin, "zu", 0, "was", 0, "wozu", ""},             // 41
    {kJoin, "zwischen", 0, "was", 0, "wozwischen", ""}, // 42
};

// Rows 3 and 4 are equal. "il" and "ils" after the conjunction "si" may be
// words the rules put in, which have no part of speech (rows 10 and 57);
// so may "ce" before "est" and "était" (rows 58 and 59). A backquote
// before a word marks an h that elides like a vowel: rows 33 to 50 use it
// and drop it, row 55 drops what is left.
constexpr ContractionRow kFrench[] = {
    {kJoin, "de", kPrep, "de", kPrep, "de", ""},         // 0
    {kJoin, "que", kIntr, "est-ce", 0, "qu'est-ce", ""}, // 1
    {kJoin, "de", 0, "le", kArt, "du", ""},              // 2
    {kJoin, "de", kPrep, "ê", 0, "d'ê", ""},             // 3
    {kJoin, "de", kPrep, "ê", 0, "d'ê", ""},             // 4
    {kJoin, "de", 0, "les", kArt, "des", ""},            // 5
    {kJoin, "à", 0, "le", kArt, "au", ""},               // 6
    {kJoin, "A", 0, "le", kArt, "au", ""},               // 7
    {kJoin, "à", 0, "les", kArt, "aux", ""},             // 8
    {kJoin, "A", 0, "les", kArt, "aux", ""},             // 9
    {kJoin, "si", kConj, "il", 0, "s'il", ""},           // 10
    {kPair, "ce", 0, "%", kNoun, "cet", "%"},            // 11
    {kPair, "ce", 0, "%", kAdj, "cet", "%"},             // 12
    {kPair, "ce", 0, "autre", 0, "cet", "autre"},        // 13
    {kPair, "beau", 0, "%", kNoun, "bel", "%"},          // 14
    {kPair, "beau", 0, "%", kAdj, "bel", "%"},           // 15
    {kPair, "vieux", 0, "%", kNoun, "vieil", "%"},       // 16
    {kPair, "vieux", 0, "%", kAdj, "vieil", "%"},        // 17
    {kPair, "nouveau", 0, "%", kNoun, "nouvel", "%"},    // 18
    {kPair, "nouveau", 0, "%", kAdj, "nouvel", "%"},     // 19
    {kPair, "ma", 0, "%", kNoun, "mon", "%"},            // 20
    {kPair, "ma", 0, "%", kAdj, "mon", "%"},             // 21
    {kPair, "ma", 0, "autre", 0, "mon", "autre"},        // 22
    {kPair, "ta", 0, "%", kNoun, "ton", "%"},            // 23
    {kPair, "ta", 0, "%", kAdj, "ton", "%"},             // 24
    {kPair, "ta", 0, "autre", 0, "ton", "autre"},        // 25
    {kPair, "sa", 0, "%", kNoun, "son", "%"},            // 26
    {kPair, "sa", 0, "%", kAdj, "son", "%"},             // 27
    {kPair, "sa", 0, "autre", 0, "son", "autre"},        // 28
    {kPair, "fou", 0, "%", kNoun, "fol", "%"},           // 29
    {kPair, "fou", 0, "%", kAdj, "fol", "%"},            // 30
    {kPair, "mou", 0, "%", kNoun, "mol", "%"},           // 31
    {kPair, "mou", 0, "%", kAdj, "mol", "%"},            // 32
    {kPair, "ce", 0, "`h*", kNoun, "cet", "h*"},         // 33
    {kPair, "ce", 0, "`h*", kAdj, "cet", "h*"},          // 34
    {kPair, "beau", 0, "`h*", kNoun, "bel", "h*"},       // 35
    {kPair, "beau", 0, "`h*", kAdj, "bel", "h*"},        // 36
    {kPair, "vieux", 0, "`h*", kNoun, "vieil", "h*"},    // 37
    {kPair, "vieux", 0, "`h*", kAdj, "vieil", "h*"},     // 38
    {kPair, "nouveau", 0, "`h*", kNoun, "nouvel", "h*"}, // 39
    {kPair, "nouveau", 0, "`h*", kAdj, "nouvel", "h*"},  // 40
    {kPair, "ma", 0, "`h*", kNoun, "mon", "h*"},         // 41
    {kPair, "ma", 0, "`h*", kAdj, "mon", "h*"},          // 42
    {kPair, "ta", 0, "`h*", kNoun, "ton", "h*"},         // 43
    {kPair, "ta", 0, "`h*", kAdj, "ton", "h*"},          // 44
    {kPair, "sa", 0, "`h*", kNoun, "son", "h*"},         // 45
    {kPair, "sa", 0, "`h*", kAdj, "son", "h*"},          // 46
    {kPair, "fou", 0, "`h*", kNoun, "fol", "h*"},        // 47
    {kPair, "fou", 0, "`h*", kAdj, "fol", "h*"},         // 48
    {kPair, "mou", 0, "`h*", kNoun, "mol", "h*"},        // 49
    {kPair, "mou", 0, "`h*", kAdj, "mol", "h*"},         // 50
    {kJoin, "plus", 0, "bon", 0, "meilleur", ""},        // 51
    {kJoin, "plus", 0, "bonne", 0, "meilleure", ""},     // 52
    {kJoin, "plus", 0, "bons", 0, "meilleurs", ""},      // 53
    {kJoin, "plus", 0, "bonnes", 0, "meilleures", ""},   // 54
    {kRewrite, "`h*", 0, "h", 0, "", ""},                // 55
    {kJoin, "ne", 0, "y", 0, "n'y", ""},                 // 56
    {kJoin, "si", kConj, "ils", 0, "s'ils", ""},         // 57
    {kJoin, "ce", 0, "est", 0, "c'est", ""},             // 58
    {kJoin, "ce", 0, "était", 0, "c'était", ""},         // 59
};

} // namespace

// Row order matters here. "a" + "other" is joined to "another" by row 1; if row 5 ran first, its
// "o*" would match "other" and leave "an other". In the pair rows the star carries the rest of the
// word across, so "a" + "apple" matches "a*" with the rest "pple" and gives "an" + "apple".
// Patterns are matched with their case, so a capital "A" matches none of these rows.
std::span<const ContractionRow, 8> EnglishContractionRows() {
    // The conversion compiles only while the array has exactly eight rows. Adding or removing a
    // row means changing the count here, in the header's declaration and in the table type that
    // contraction_tables.cc builds from it.
    return kEnglish;
}

// All conditions are 0, so spelling alone decides. "de" + "el" gives "del" for an "el" of any part
// of speech, while "de" + "él" stays two words because the accent makes it another text. Rows 13
// to 16 change the conjunction and keep the second word: "y" + "iglesia" becomes "e" + "iglesia",
// and "o" + "hombre" becomes "u" + "hombre". Once row 13 has written "e", row 14 no longer finds
// its "y".
std::span<const ContractionRow, 17> SpanishContractionRows() {
    // The span copies nothing. It points at a constant array of static storage whose texts are
    // string literals, so it stays valid for the whole run and the caller frees nothing.
    return kSpanish;
}

// Row 0 has to come before row 1 for a hyphen standing alone between two words. With "Haus", "-",
// "Tür", row 0 first makes "-Tür", then row 1 joins "Haus" to it as "Haus-Tür". In the other order
// "Haus" would take the bare hyphen, and row 0 would find no lone "-" left, giving "Haus-" and
// "Tür". The preposition rows need both words exactly: "mit" + "es" becomes "damit", and "mit" +
// "was" becomes "womit".
std::span<const ContractionRow, 43> GermanContractionRows() {
    // The position in this array becomes the record index that ContractionAt takes, so a row
    // inserted in the middle shifts the index of those after it, and the row numbers beside them
    // must be changed too.
    return kGerman;
}

// Conditions separate words that are spelled alike. "de" + "le" becomes "du" only when "le" is an
// article; a pronoun "le" fails row 2 and both words stay. A record has room for one condition per
// word, so noun and adjective need a row each: "ce" + "arbre" as a noun matches row 11 and gives
// "cet" + "arbre". Rows 33 to 50 must stay ahead of row 55, because they recognise "`homme" by its
// backquote, as in "ma" + "`histoire", which gives "mon" + "histoire"; with the mark already gone
// they would find nothing.
std::span<const ContractionRow, 60> FrenchContractionRows() {
    // The language code is not part of a row; MakeRecord adds it when the records are built. The
    // conditions are already part-of-speech codes at this point, so a new row needs 0 wherever the
    // word may come without a part of speech, as "il" does in row 10.
    return kFrench;
}
