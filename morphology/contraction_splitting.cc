/*
 * Breaks a contracted or elided source word into up to three parts by fixed word tables and by
 * tests on how the word begins and ends. SplitSourceContractions is the centre: it evens out the
 * case, clears the parts, hands the word to one language's splitter and then puts the case back on
 * the first part. The splitters share one CContractionParts and write into it directly. For
 * Spanish, Portuguese, German and Italian the third part is already filled when the splitter
 * starts, so a splitter may read, move or clear it. SplitContractions, the member of
 * CWordAnalyzerBody, runs this for the analyzer's language and copies the result out.
 */
#include "morphology/contraction_splitting.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "core/char_tables.h"
#include "core/language_table.h"
#include "morphology/word_analyzer_body.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/german_word_splits.h"
#include "surface/services/word_chars.h"

namespace {

constexpr std::uint8_t kVerb = kPosVerb;
constexpr std::uint8_t kPrep = kPosPreposition;
constexpr std::uint8_t kArt = kPosArticle;
constexpr std::uint8_t kPPro = kPosPersonalPronoun;

// A whole word that splits into two parts with their codes.
struct WordRule {
    // Compared exactly with the normalised word, so a key has to be in lower case: "Del" and "DEL"
    // reach the tables as "del", while "deL" matches no row.
    const char* word;
    const char* first;
    // May be empty when the word is replaced by one part, as "vd" is by "Ud.".
    const char* second;
    // Codes left out of a row stay 0. A row can fix the first part alone, as "do" does with kPrep;
    // to fix the second alone it has to write the 0, as the German rows do.
    std::uint8_t firstPofS = 0;
    std::uint8_t secondPofS = 0;
};

// These rows carry no codes, so both parts are open to any part of speech.
constexpr WordRule kSpanish[] = {
    {"del", "de", "el"},
    {"conmigo", "con", "mí"},
    {"contigo", "con", "ti"},
    {"al", "a", "el"},
    // Tested after case normalisation, so "Vd" and "VD" match too.
    {"vd", "Ud.", ""},
};

constexpr WordRule kPortuguese[] = {
    {"comigo", "com", "mim"},
    {"conosco", "com", "nós"},
    {"contigo", "com", "ti"},
    {"convosco", "com", "vós"},
    {"ao", "a", "o", kPrep, kArt},
    {"aos", "a", "os", kPrep, kArt},
    {"à", "a", "a"},
    {"às", "a", "as"},
    {"aonde", "a", "onde"},
    {"àquele", "a", "aquele"},
    {"àqueles", "a", "aqueles"},
    {"àquela", "a", "aquela"},
    {"àquelas", "a", "aquelas"},
    {"àquilo", "a", "aquilo"},
    {"daí", "de", "aí"},
    {"dali", "de", "ali"},
    {"daqui", "de", "aqui"},
    {"daquele", "de", "aquele"},
    {"daqueles", "de", "aqueles"},
    {"daquela", "de", "aquela"},
    {"daquelas", "de", "aquelas"},
    {"daquilo", "de", "aquilo"},
    {"dele", "de", "ele", kPrep, kPPro},
    {"deles", "de", "eles", kPrep, kPPro},
    {"dela", "de", "ela", kPrep, kPPro},
    {"delas", "de", "elas", kPrep, kPPro},
    {"dessa", "de", "essa"},
    {"dessas", "de", "essas"},
    {"deste", "de", "este"},
    {"desta", "de", "esta"},
    {"destes", "de", "estes"},
    {"destas", "de", "estas"},
    {"disso", "de", "isso"},
    {"disto", "de", "isto"},
    {"donde", "de", "onde"},
    {"do", "de", "o", kPrep},
    {"dos", "de", "os", kPrep},
    {"da", "de", "a", kPrep},
    {"das", "de", "as", kPrep},
    {"dum", "de", "um", kPrep, kArt},
    {"duma", "de", "uma", kPrep, kArt},
    {"duns", "de", "uns", kPrep, kArt},
    {"dumas", "de", "umas", kPrep, kArt},
    {"naquele", "em", "aquele"},
    {"naqueles", "em", "aqueles"},
    {"naquela", "em", "aquela"},
    {"naquelas", "em", "aquelas"},
    {"naquilo", "em", "aquilo", kPrep, kArt},
    {"nele", "em", "ele", kPrep, kPPro},
    {"neles", "em", "eles", kPrep, kPPro},
    {"nela", "em", "ela", kPrep, kPPro},
    {"nelas", "em", "elas", kPrep, kPPro},
    {"nesse", "em", "esse"},
    {"nessa", "em", "essa"},
    {"nesses", "em", "esses"},
    {"nessas", "em", "essas"},
    {"neste", "em", "este"},
    {"nesta", "em", "esta"},
    {"nestes", "em", "estes"},
    {"nestas", "em", "estas"},
    {"nisso", "em", "isso"},
    {"nisto", "em", "isto"},
    {"no", "em", "o"},
    {"noutro", "em", "outro"},
    {"noutra", "em", "outra"},
    {"noutros", "em", "outros"},
    {"noutras", "em", "outras"},
    {"na", "em", "a"},
    {"nas", "em", "as"},
    {"num", "em", "um", kPrep, kArt},
    {"numa", "em", "uma", kPrep, kArt},
    {"nuns", "em", "uns", kPrep, kArt},
    {"numas", "em", "umas", kPrep, kArt},
    {"pelo", "por", "o", kPrep, kArt},
    {"pelos", "por", "os", kPrep, kArt},
    {"pela", "por", "a", kPrep, kArt},
    {"pelas", "por", "as", kPrep, kArt},
};

// Every German rule gives its second part the article's code, even where
// the second part is "es" or "was".
constexpr WordRule kGerman[] = {
    {"am", "an", "dem", 0, kArt},           {"dabei", "bei", "es", 0, kArt},
    {"dadurch", "durch", "es", 0, kArt},    {"dafür", "für", "es", 0, kArt},
    {"dagegen", "gegen", "es", 0, kArt},    {"dahinter", "hinter", "es", 0, kArt},
    {"danach", "nach", "es", 0, kArt},      {"daneben", "neben", "es", 0, kArt},
    {"darüber", "über", "es", 0, kArt},     {"daran", "an", "es", 0, kArt},
    {"darauf", "auf", "es", 0, kArt},       {"daraus", "aus", "es", 0, kArt},
    {"darein", "in", "es", 0, kArt},        {"darin", "in", "es", 0, kArt},
    {"darnach", "nach", "es", 0, kArt},     {"darneben", "neben", "es", 0, kArt},
    {"darum", "um", "es", 0, kArt},         {"darunter", "unter", "es", 0, kArt},
    {"davon", "von", "es", 0, kArt},        {"davor", "vor", "es", 0, kArt},
    {"dazu", "zu", "es", 0, kArt},          {"dazwischen", "zwischen", "es", 0, kArt},
    {"wobei", "bei", "was", 0, kArt},       {"wodurch", "durch", "was", 0, kArt},
    {"wofür", "für", "was", 0, kArt},       {"wogegen", "gegen", "was", 0, kArt},
    {"wohinter", "hinter", "was", 0, kArt}, {"womit", "mit", "was", 0, kArt},
    {"wonach", "nach", "was", 0, kArt},     {"woneben", "neben", "was", 0, kArt},
    {"worüber", "über", "was", 0, kArt},    {"woran", "an", "was", 0, kArt},
    {"worauf", "auf", "was", 0, kArt},      {"woraus", "aus", "was", 0, kArt},
    {"worein", "in", "was", 0, kArt},       {"worin", "in", "was", 0, kArt},
    {"worum", "um", "was", 0, kArt},        {"worunter", "unter", "was", 0, kArt},
    {"wovon", "von", "was", 0, kArt},       {"wovor", "vor", "was", 0, kArt},
    {"wozu", "zu", "was", 0, kArt},         {"wozwischen", "zwischen", "was", 0, kArt},
    {"ans", "an", "das", 0, kArt},          {"beim", "bei", "dem", 0, kArt},
    {"ins", "in", "das", 0, kArt},          {"im", "in", "dem", 0, kArt},
    {"zum", "zu", "dem", 0, kArt},          {"zur", "zu", "der", 0, kArt},
    {"vom", "von", "dem", 0, kArt},         {"aufs", "auf", "das", 0, kArt},
    {"durchs", "durch", "das", 0, kArt},    {"fürs", "für", "das", 0, kArt},
    {"ums", "um", "das", 0, kArt},          {"übers", "über", "das", 0, kArt},
    {"vors", "vor", "das", 0, kArt},
};

// English words with an apostrophe that split as a whole, in order.
constexpr WordRule kEnglish[] = {
    {"won't", "will", "not", kVerb},
    {"can't", "can", "not", kVerb},
    {"shan't", "shall", "not", kVerb},
    {"what's", "what", "is"},
    {"how's", "how", "is"},
    {"when's", "when", "is"},
    {"that's", "that", "is"},
    {"it's", "it", "is"},
    {"he's", "he", "is"},
    {"she's", "she", "is"},
    {"who's", "who", "is"},
    {"there's", "there", "is"},
    {"i'm", "I", "am"},
};

// A pair of texts of the Italian tables; a pair of empty texts ends a
// table.
struct TextPair {
    // Has to be non-empty in every row but the last, because FindPair stops at the first empty
    // text.
    const char* a;
    const char* b;
};

// {contracted form, expansion}: the expansion's first word becomes the
// first part, a second word after one blank the second part. "tutt_" and
// "quest_" are the dictionaries' headwords for the elided forms.
constexpr TextPair kItalianContractions[] = {
    {"glielo", "gli lo"}, {"gliela", "gli la"},
    {"glieli", "gli li"}, {"gliele", "gli le"},
    {"gliel'", "gli l'"}, {"gliene", "gli ne"},
    {"al", "a il"},       {"allo", "a lo"},
    {"all'", "a l'"},     {"ai", "a i"},
    {"agli", "a gli"},    {"agli'", "a gli"},
    {"alla", "a la"},     {"alle", "a le"},
    {"dal", "da il"},     {"dallo", "da lo"},
    {"dall'", "da l'"},   {"dai", "da i"},
    {"dagli", "da gli"},  {"dagli'", "da gli"},
    {"dalla", "da la"},   {"dalle", "da le"},
    {"sul", "su il"},     {"sullo", "su lo"},
    {"sull'", "su l'"},   {"sui", "su i"},
    {"sugli", "su gli"},  {"sugli'", "su gli"},
    {"sulla", "su la"},   {"sulle", "su le"},
    {"del", "di il"},     {"dello", "di lo"},
    {"dell'", "di l'"},   {"dei", "di i"},
    {"degli", "di gli"},  {"degli'", "di gli"},
    {"della", "di la"},   {"delle", "di le"},
    {"nel", "in il"},     {"nello", "in lo"},
    {"nei", "in i"},      {"negli", "in gli"},
    {"negli'", "in gli"}, {"nella", "in la"},
    {"nell'", "in l'"},   {"nelle", "in le"},
    {"col", "con il"},    {"coi", "con i"},
    {"un'", "un'"},       {"l'", "l'"},
    {"dov'", "dove"},     {"com'", "come"},
    {"quand'", "quando"}, {"cos'", "cosa"},
    {"senz'", "senza"},   {"tutt'", "tutt_"},
    {"quest'", "quest_"}, {"", ""},
};

// {elided form, full form}.
constexpr TextPair kItalianElisions[] = {
    {"bell'", "bell'"},
    {"quell'", "quell'"},
    {"anch'", "anche"},
    {"vent'", "venti"},
    {"trent'", "trenta"},
    {"quarant'", "quaranta"},
    {"cinquant'", "cinquanta"},
    {"sessant'", "sessanta"},
    {"settant'", "settanta"},
    {"ottant'", "ottanta"},
    {"novant'", "novanta"},
    {"cent'", "cento"},
    {"ventun'", "ventuno"},
    {"trentun'", "trentuno"},
    {"quarantun'", "quarantuno"},
    {"cinquantun'", "cinquantuno"},
    {"sessantun'", "sessantuno"},
    {"settantun'", "settantuno"},
    {"ottantun'", "ottantuno"},
    {"novantun'", "novantuno"},
    {"centun'", "centuno"},
    {"duecent'", "duecento"},
    {"trecent'", "trecento"},
    {"quattrocent'", "quattrocento"},
    {"cinquecent'", "cinquecento"},
    {"seicent'", "seicento"},
    {"settecent'", "settecento"},
    {"ottocent'", "ottocento"},
    {"novecent'", "novecento"},
    {"duecentun'", "duecentuno"},
    {"trecentun'", "trecentuno"},
    {"quattrocentun'", "quattrocentuno"},
    {"cinquecentun'", "cinquecentuno"},
    {"seicentun'", "seicentuno"},
    {"settecentun'", "settecentuno"},
    {"ottocentun'", "ottocentuno"},
    {"novecentun'", "novecentuno"},
    {"", ""},
};

// The entry of a table whose first text equals `word`; null when none
// does.
const TextPair* FindPair(const TextPair* table, const CDynString& word) {
    // The scan knows no table length and relies on the closing pair of empty texts; without it the
    // pointer would run past the array. The end is tested before the comparison, so an empty word
    // finds nothing.
    for (; table->a[0] != '\0'; ++table) {
        if (word == CDynString(table->a)) {
            return table;
        }
    }
    return nullptr;
}

// Applies the first rule for `word`; false when none is for it.
bool ApplyWordRule(const CDynString& word, std::span<const WordRule> rules,
                   CContractionParts& parts) {
    // The whole word has to match, so "he's" does not catch "she's". When no rule matches, the
    // parts are left as they were, and the third part is not touched in either case.
    for (const WordRule& rule : rules) {
        if (word.View() == rule.word) {
            parts.first = rule.first;
            parts.second = rule.second;
            parts.firstPofS = rule.firstPofS;
            parts.secondPofS = rule.secondPofS;
            return true;
        }
    }
    return false;
}

// The starts are written in capitals at the calls although the word's first letter has been
// lowered by then, so the comparison has to ignore case.
bool StartsIgnoringCase(const CDynString& word, const char* start) {
    return word.StartsWith(CDynString(start), CDynString::kIgnoreCase);
}

bool EqualsIgnoringCase(const CDynString& word, const char* other) {
    return word.Compare(other, CDynString::kIgnoreCase) == CDynString::kEqual;
}

bool EqualsAny(const CDynString& word, std::span<const char* const> others) {
    for (const char* other : others) {
        if (word.View() == other) {
            return true;
        }
    }
    return false;
}

// The text of `word` before the first occurrence of `piece` (exact), as
// `before`; false when `piece` does not occur.
bool TextBefore(const CDynString& word, const char* piece, CDynString& before) {
    // When the piece is missing, `before` keeps its old value. SplitEnglish depends on this: it
    // passes parts.first on each try and needs it still empty for the next one. A piece at the
    // very start succeeds with an empty `before`.
    std::uint16_t position = 0;
    if (!word.Find(CDynString(piece), position, CDynString::kExact, 0, -1, true)) {
        return false;
    }
    before = word.Mid(0, position);
    return true;
}

// The steps go from the particular to the general: words without an apostrophe, whole words from
// the table, contracted verbs, then the endings "'d", "'s" and "s'". An earlier step hides the
// word from the later ones.
bool SplitEnglish(const CDynString& word, CContractionParts& parts) {
    // "cannot" and "an" hold no apostrophe, so they have to be handled before the test below sends
    // such words away.
    if (word == CDynString("cannot")) {
        parts.first = "can";
        parts.second = "not";
        parts.firstPofS = kVerb;
        return true;
    }
    // One part counts as a split here: "an" is replaced by "a", and the second part stays empty.
    if (word == CDynString("an")) {
        parts.first = "a";
        return true;
    }
    if (!word.ContainsChar('\'', CDynString::kExact, 0)) {
        return false;
    }
    // The table has to come before the search for "n't", which would cut "won't" to "wo" and
    // "can't" to "ca". It also decides which words read "'s" as "is": "it's" gives "it" and "is",
    // but "dog's" gets as far as the ending test and keeps "'s".
    if (ApplyWordRule(word, kEnglish, parts)) {
        return true;
    }
    // The contracted verb after the text before it.
    const struct {
        // Looked for anywhere in the word, not just at its end; the first entry of the list that
        // occurs decides.
        const char* piece;
        const char* verb;
        std::uint8_t verbPofS;
    } kContractedVerbs[] = {
        {"n't", "not", 0},
        {"'ll", "will", kVerb},
        {"'re", "are", 0},
        {"'ve", "have", 0},
    };
    for (const auto& contracted : kContractedVerbs) {
        if (TextBefore(word, contracted.piece, parts.first)) {
            parts.second = contracted.verb;
            parts.secondPofS = contracted.verbPofS;
            return true;
        }
    }
    const std::uint32_t length = word.GetLength();
    // The length test keeps three-character words whole, with "i'd" as the one exception; "he'd"
    // has four characters and gives "he" and "'d". The ending is passed on unexpanded, since in
    // English it can stand for "had" or "would".
    if (word.EndsWith(CDynString("'d"), CDynString::kExact) &&
        (length > 3 || word == CDynString("i'd"))) {
        parts.first = word.Mid(0, length - 2);
        parts.second = "'d";
        return true;
    }
    // Reached only by words that the table did not turn into "is". "dog's" has five characters, so
    // the first three, "dog", become the first part.
    if (word.EndsWith(CDynString("'s"), CDynString::kExact) && length > 3) {
        parts.first = word.Mid(0, length - 2);
        parts.second = "'s";
        return true;
    }
    // The possessive of a plural in -s ("the students' books") is the
    // possessive "'s" after the plural.
    if (word.EndsWith(CDynString("s'"), CDynString::kExact) && length > 3) {
        // Only the apostrophe is cut, so the plural keeps its s: "students'" has nine characters
        // and the first eight stay.
        parts.first = word.Mid(0, length - 1);
        parts.second = "'s";
        return true;
    }
    return false;
}

// Nothing is returned, because SplitSourceContractions recognises a match by the first part being
// filled. The same holds for Portuguese and Italian.
void SplitSpanish(const CDynString& word, CContractionParts& parts) {
    ApplyWordRule(word, kSpanish, parts);
}

void SplitPortuguese(const CDynString& word, CContractionParts& parts) {
    // The word was already cut after its apostrophe: "d'água" arrives as "d'" with "água" in the
    // third part. The result is therefore "de", an empty second part and "água".
    if (StartsIgnoringCase(word, "D'")) {
        parts.first = "de";
        parts.second = word.Mid(2, CDynString::kRestOfString);
        return;
    }
    ApplyWordRule(word, kPortuguese, parts);
}

// Tries the whole-word table first, then "war's" and "wär's", then the two helpers, which write
// the first and second parts themselves and leave only the code to be set here.
bool SplitGerman(const CDynString& word, CContractionParts& parts) {
    if (ApplyWordRule(word, kGerman, parts)) {
        return true;
    }
    // "war's" arrives as "war'" with "s" in the third part. That "s" becomes the "es" of the
    // second part, so the third has to be emptied or the pronoun would appear twice.
    if (parts.third == CDynString("s") &&
        (word == CDynString("war'") || word == CDynString("wär'"))) {
        parts.first = word == CDynString("war'") ? "war" : "wäre";
        parts.second = "es";
        parts.secondPofS = kArt;
        parts.third.Empty();
        return true;
    }
    if (SplitGermanDemonstrative(word, parts.first, parts.second)) {
        parts.firstPofS = kArt;
        return true;
    }
    if (SplitGermanZuInfinitive(word, parts.first, parts.second)) {
        parts.secondPofS = kVerb;
        return true;
    }
    return false;
}

// Receives the word whole, apostrophe included, and takes it by value because the last step crops
// it. Elisions at the start are tested first, then "qu'", the fused articles, "-ci" and "-là", and
// finally "-t-".
bool SplitFrench(CDynString word, CContractionParts& parts) {
    // Skips one letter and its apostrophe, so it fits only the one-letter elisions; "qu'" takes
    // its own rest further down.
    const CDynString remainder = word.Mid(2, CDynString::kRestOfString);
    if (StartsIgnoringCase(word, "L'")) {
        // Stays elided, since "l'" can stand for "le" or "la" and the word alone does not tell
        // which.
        parts.first = "l'";
        parts.second = remainder;
        return true;
    }
    if (StartsIgnoringCase(word, "D'")) {
        parts.first = "de";
        parts.second = remainder;
        // The rest can be a contraction itself, and then all three parts are used: "d'au" gives
        // "de", "à" and "le". The whole rest is compared, so "d'autres" gives just "de" and
        // "autres".
        if (remainder == CDynString("au")) {
            parts.second = "à";
            parts.third = "le";
        } else if (remainder == CDynString("aux")) {
            parts.second = "à";
            parts.third = "les";
        }
        return true;
    }
    const TextPair kElidedPronouns[] = {
        {"J'", "je"}, {"M'", "me"}, {"N'", "ne"}, {"T'", "te"}, {"C'", "ce"},
    };
    for (const TextPair& elided : kElidedPronouns) {
        if (StartsIgnoringCase(word, elided.a)) {
            parts.first = elided.b;
            parts.second = remainder;
            return true;
        }
    }
    // Has to precede the general "s'" test, which would read "s'il" as "se" and "il". Whole words
    // are compared, so "s'illustre" passes on and gives "se" and "illustre".
    if (EqualsIgnoringCase(word, "S'ILS") || EqualsIgnoringCase(word, "S'IL")) {
        parts.first = "si";
        parts.second = EqualsIgnoringCase(word, "S'ILS") ? "ils" : "il";
        return true;
    }
    if (StartsIgnoringCase(word, "S'")) {
        parts.first = "se";
        parts.second = remainder;
        return true;
    }
    std::uint16_t que = 0;
    // Found anywhere in the word, so that longer words in "-qu'" are covered too: in "lorsqu'il"
    // it stands at position 4, "lors" and "que" make "lorsque", and the text from position 7,
    // "il", is the second part.
    if (word.Find(CDynString("QU'"), que, CDynString::kIgnoreCase, 0, -1, true)) {
        parts.first = word.Mid(0, que);
        parts.first.Append("que");
        parts.second = word.Mid(que + 3u, CDynString::kRestOfString);
        return true;
    }
    const WordRule kArticles[] = {
        {"au", "à", "le"},
        {"aux", "à", "les"},
        {"des", "de", "les"},
        {"du", "de", "le"},
    };
    if (ApplyWordRule(word, kArticles, parts)) {
        return true;
    }
    // These pronouns are exempt from the "-ci" and "-là" cuts below and stay whole, whereas
    // "mois-ci" gives "mois" and "ci".
    static constexpr const char* kNearDemonstratives[] = {"celui-ci", "celle-ci", "ceux-ci",
                                                          "celles-ci"};
    static constexpr const char* kFarDemonstratives[] = {"celui-là", "celle-là", "ceux-là",
                                                         "celles-là"};
    if (word.EndsWith(CDynString("-ci"), CDynString::kExact) &&
        !EqualsAny(word, kNearDemonstratives)) {
        parts.first = word.Mid(0, word.GetLength() - 3);
        parts.second = "ci";
        return true;
    }
    if (word.EndsWith(CDynString("-là"), CDynString::kExact) &&
        !EqualsAny(word, kFarDemonstratives)) {
        // Takes off three characters, which counts "à" as a single one; the cut depends on a
        // one-byte encoding of the text.
        parts.first = word.Mid(0, word.GetLength() - 3);
        parts.second = "là";
        return true;
    }
    // The euphonic "-t-" of an inverted question ("a-t-il").
    const CDynString euphonic("-t-");
    std::uint16_t position = 0;
    if (!word.Find(euphonic, position, CDynString::kExact, 0, -1, true)) {
        return false;
    }
    // "a-t-il" has the piece at position 1: "a" is the first part, the crop from position 4 leaves
    // "il", and with no further "-t-" that goes into the third part while the second stays empty.
    // Only when the piece occurs again does the text between the two fill the second part.
    parts.first = word.Mid(0, position);
    word.Crop(position + 3u, CDynString::kRestOfString);
    if (word.Find(euphonic, position, CDynString::kExact, 0, -1, true)) {
        parts.second = word.Mid(0, position);
        word.Crop(position + 3u, CDynString::kRestOfString);
    }
    parts.third = word;
    return true;
}

// The rest after the apostrophe moves into the second part.
void RestToSecond(CContractionParts& parts) {
    parts.second = parts.third;
    // Without this the same text would stand in both the second and the third part.
    parts.third.Empty();
}

// The word comes with its apostrophe and without what followed it, which waits in the third part.
// Each branch has to choose whether that rest stays there, because two parts come before it, or
// moves up by RestToSecond.
void SplitItalian(const CDynString& word, CContractionParts& parts) {
    if (const TextPair* contraction = FindPair(kItalianContractions, word)) {
        const CDynString expansion(contraction->b);
        std::uint16_t blank = 0;
        // The rest is not moved in this branch. With a blank, "dell'uomo" gives "di", "l'" and
        // "uomo"; without one, "dov'è" gives "dove", an empty second part and "è". An empty second
        // part therefore does not mean that the third is empty too.
        if (expansion.FindChar(' ', blank, CDynString::kExact, 0)) {
            parts.first = expansion.Mid(0, blank);
            parts.second = expansion.Mid(blank + 1u, CDynString::kRestOfString);
        } else {
            parts.first = expansion;
        }
        return;
    }
    // Every key of the elision table ends in an apostrophe, so other words can skip the search.
    if (CharFromEnd(word, 0) == '\'') {
        if (const TextPair* elision = FindPair(kItalianElisions, word)) {
            parts.first = elision->b;
            RestToSecond(parts);
            return;
        }
    }
    const char restStart = parts.third.CharAt(0);
    // Applies only before an i: "gl'italiani" gives "gli" and "italiani".
    if (word == CDynString("gl'") && restStart == 'i') {
        parts.first = "gli";
        parts.firstPofS = kPPro;
        RestToSecond(parts);
    } else if (word == CDynString("d'")) {
        parts.first = "di";
        parts.firstPofS = kPrep;
        RestToSecond(parts);
    } else if (word == CDynString("buon'") && restStart == 'a') {
        parts.first = "buona";
        RestToSecond(parts);
    } else if (word.GetLength() == 2 && word.CharAt(1) == '\'' &&
               CDynString("mtvcs").ContainsChar(word.CharAt(0), CDynString::kExact, 0)) {
        parts.first = CDynString::FromChar(word.CharAt(0));
        parts.first.AppendChar('i');
        RestToSecond(parts);
    } else if (word == CDynString("degl'")) {
        parts.first = "di";
        parts.second = "gli";
    }
}

} // namespace

bool SplitSourceContractions(std::int32_t language, CDynString word, CContractionParts& parts) {
    bool allCapitals = false;
    // A word without letters, such as a number, also equals its upper-case form and takes this
    // path; changing the case of digits does nothing.
    if (word == word.Upper()) {
        word.MakeLower();
        allCapitals = true;
    }
    bool initialCapital = false;
    const auto initial = static_cast<unsigned char>(word.CharAt(0));
    // A word just lowered from capitals normally fails this test, so it gets its case back through
    // `allCapitals` alone. A first character without a case, such as a digit, passes, and setting
    // it to itself is harmless.
    if (UpperCaseOf(initial) == initial) {
        // An empty word has no first character to set.
        if (word.GetLength() != 0) {
            word.SetAt(0, static_cast<char>(LowerCaseOf(initial)));
        }
        initialCapital = true;
    }

    // Has to come before the apostrophe step, which fills the third part.
    parts = CContractionParts();
    bool split = false;
    if (language == kLangEnglish) {
        split = SplitEnglish(word, parts);
    } else if (language == kLangFrench) {
        split = SplitFrench(word, parts);
    } else {
        std::uint16_t apostrophe = 0;
        if (word.FindChar('\'', apostrophe, CDynString::kExact, 0)) {
            // The rest has to be copied before the crop removes it. In "dell'uomo" the apostrophe
            // is at 4: the text from 5, "uomo", is the third part, and the first five characters,
            // "dell'", stay as the word, in the form the table keys have.
            parts.third = word.Mid(apostrophe + 1u, CDynString::kRestOfString);
            word.Crop(0, apostrophe + 1u);
        }
        switch (language) {
        case kLangSpanish:
            SplitSpanish(word, parts);
            break;
        case kLangPortuguese:
            SplitPortuguese(word, parts);
            break;
        case kLangGerman:
            split = SplitGerman(word, parts);
            break;
        case kLangItalian:
            SplitItalian(word, parts);
            break;
        // Any other language number ends with no split, even if the apostrophe step has filled the
        // third part.
        default:
            break;
        }
    }

    // A split into nothing but empty parts ("-t-" alone) would leave the
    // analysis no word at all: the word stays whole.
    const bool anyPart = parts.first.GetLength() != 0 || parts.second.GetLength() != 0 ||
                         parts.third.GetLength() != 0;
    // The Spanish, Portuguese and Italian splitters leave `split` false, so a filled first or
    // second part has to speak for them. The third part alone proves nothing, since it may just
    // hold the text set aside after an apostrophe.
    split = anyPart && (split || parts.first.GetLength() != 0 || parts.second.GetLength() != 0);
    // The first part can be empty after a successful split, for instance when a French word begins
    // with "-t-", and then there is no character to raise.
    if (initialCapital && parts.first.GetLength() != 0) {
        parts.first.SetAt(
            0, static_cast<char>(UpperCaseOf(static_cast<unsigned char>(parts.first.CharAt(0)))));
    }
    if (allCapitals) {
        parts.first.MakeUpper();
    }
    return split;
}

// The six outputs are overwritten on every call, also when the answer is false; the third part may
// then hold the text after an apostrophe, so the answer has to be read before the parts are used.
bool CWordAnalyzerBody::SplitContractions(CDynString word, CDynString& first, CDynString& second,
                                          CDynString& third, std::uint8_t& firstPofS,
                                          std::uint8_t& secondPofS, std::uint8_t& thirdPofS) {
    CContractionParts parts;
    const bool split = SplitSourceContractions(GetLanguage(), std::move(word), parts);
    first = parts.first;
    second = parts.second;
    third = parts.third;
    firstPofS = parts.firstPofS;
    secondPofS = parts.secondPofS;
    thirdPofS = parts.thirdPofS;
    return split;
}
