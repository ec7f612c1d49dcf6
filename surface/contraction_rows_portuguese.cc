// The Portuguese contraction rows, in table order: a preposition joined with
// the word after it. "a", "de", "em" and "por" join the article whatever
// their word is, so that the preposition that ends a verb of several words
// joins it too ("cuidar* de": "Ele cuida do cachorro.").

#include "surface/contraction_rows.h"

using namespace contraction_rows;

namespace {

// The conditions fall into three groups. "a", "de" and "por" join the article forms with both
// conditions 0, so "por" + "as" gives "pelas" on spelling alone. "em" joins them only when the
// second word is an article: "em" + "a" becomes "na" for the article and stays apart for any other
// "a". Most other rows ask for a preposition first, so "de" + "aquele" gives "daquele" only if
// "de" carries that code. Rows 43 to 46 test both words, the second as a personal pronoun.
constexpr ContractionRow kPortuguese[] = {
    {kJoin, "a", 0, "o", 0, "ao", ""},                  // 0
    {kJoin, "a", 0, "os", 0, "aos", ""},                // 1
    {kJoin, "a", 0, "a", 0, "à", ""},                   // 2
    {kJoin, "a", 0, "as", 0, "às", ""},                 // 3
    {kJoin, "a", kPrep, "onde", 0, "aonde", ""},        // 4
    {kJoin, "a", kPrep, "aquele", 0, "àquele", ""},     // 5
    {kJoin, "a", kPrep, "aqueles", 0, "àqueles", ""},   // 6
    {kJoin, "a", kPrep, "aquela", 0, "àquela", ""},     // 7
    {kJoin, "a", kPrep, "aquelas", 0, "àquelas", ""},   // 8
    {kJoin, "a", kPrep, "aquilo", 0, "àquilo", ""},     // 9
    {kJoin, "com", 0, "mim", 0, "comigo", ""},          // 10
    {kJoin, "com", 0, "nós", 0, "conosco", ""},         // 11
    {kJoin, "com", 0, "vós", 0, "convosco", ""},        // 12
    {kJoin, "de", kPrep, "aqui", 0, "daqui", ""},       // 13
    {kJoin, "de", kPrep, "aquele", 0, "daquele", ""},   // 14
    {kJoin, "de", kPrep, "aqueles", 0, "daqueles", ""}, // 15
    {kJoin, "de", kPrep, "aquela", 0, "daquela", ""},   // 16
    {kJoin, "de", kPrep, "aquelas", 0, "daquelas", ""}, // 17
    {kJoin, "de", kPrep, "aquilo", 0, "daquilo", ""},   // 18
    {kJoin, "de", kPrep, "ele", 0, "dele", ""},         // 19
    {kJoin, "de", kPrep, "eles", 0, "deles", ""},       // 20
    {kJoin, "de", kPrep, "ela", 0, "dela", ""},         // 21
    {kJoin, "de", kPrep, "elas", 0, "delas", ""},       // 22
    {kJoin, "de", kPrep, "esse", 0, "desse", ""},       // 23
    {kJoin, "de", kPrep, "esses", 0, "desses", ""},     // 24
    {kJoin, "de", kPrep, "essa", 0, "dessa", ""},       // 25
    {kJoin, "de", kPrep, "essas", 0, "dessas", ""},     // 26
    {kJoin, "de", kPrep, "este", 0, "deste", ""},       // 27
    {kJoin, "de", kPrep, "estes", 0, "destes", ""},     // 28
    {kJoin, "de", kPrep, "esta", 0, "desta", ""},       // 29
    {kJoin, "de", kPrep, "estas", 0, "destas", ""},     // 30
    {kJoin, "de", kPrep, "isso", 0, "disso", ""},       // 31
    {kJoin, "de", kPrep, "isto", 0, "disto", ""},       // 32
    {kJoin, "de", 0, "o", 0, "do", ""},                 // 33
    {kJoin, "de", 0, "os", 0, "dos", ""},               // 34
    {kJoin, "de", 0, "a", 0, "da", ""},                 // 35
    {kJoin, "de", 0, "as", 0, "das", ""},               // 36
    {kJoin, "de", kPrep, "onde", 0, "donde", ""},       // 37
    {kJoin, "em", kPrep, "aquele", 0, "naquele", ""},   // 38
    {kJoin, "em", kPrep, "aqueles", 0, "naqueles", ""}, // 39
    {kJoin, "em", kPrep, "aquela", 0, "naquela", ""},   // 40
    {kJoin, "em", kPrep, "aquelas", 0, "naquelas", ""}, // 41
    {kJoin, "em", kPrep, "aquilo", 0, "naquilo", ""},   // 42
    {kJoin, "em", kPrep, "ele", kPPro, "nele", ""},     // 43
    {kJoin, "em", kPrep, "eles", kPPro, "neles", ""},   // 44
    {kJoin, "em", kPrep, "ela", kPPro, "nela", ""},     // 45
    {kJoin, "em", kPrep, "elas", kPPro, "nelas", ""},   // 46
    {kJoin, "em", kPrep, "esse", 0, "nesse", ""},       // 47
    {kJoin, "em", kPrep, "esses", 0, "nesses", ""},     // 48
    {kJoin, "em", kPrep, "essa", 0, "nessa", ""},       // 49
    {kJoin, "em", kPrep, "essas", 0, "nessas", ""},     // 50
    {kJoin, "em", kPrep, "este", 0, "neste", ""},       // 51
    {kJoin, "em", kPrep, "estes", 0, "nestes", ""},     // 52
    {kJoin, "em", kPrep, "esta", 0, "nesta", ""},       // 53
    {kJoin, "em", kPrep, "estas", 0, "nestas", ""},     // 54
    {kJoin, "em", kPrep, "isto", 0, "nisto", ""},       // 55
    {kJoin, "em", kPrep, "isso", 0, "nisso", ""},       // 56
    {kJoin, "em", 0, "o", kArt, "no", ""},              // 57
    {kJoin, "em", 0, "os", kArt, "nos", ""},            // 58
    {kJoin, "em", 0, "a", kArt, "na", ""},              // 59
    {kJoin, "em", 0, "as", kArt, "nas", ""},            // 60
    {kJoin, "por", 0, "o", 0, "pelo", ""},              // 61
    {kJoin, "por", 0, "os", 0, "pelos", ""},            // 62
    {kJoin, "por", 0, "a", 0, "pela", ""},              // 63
    {kJoin, "por", 0, "as", 0, "pelas", ""},            // 64
};

} // namespace

// No result in this table is itself a first or second pattern of another row, so a joined word is
// not joined again. Order still matters where two rows want the same word: in "de", "a", "os" row
// 1 makes "aos" of the last two before row 35 could join "de" + "a" to "da". Keep this in mind
// when moving rows.
std::span<const ContractionRow, 65> PortugueseContractionRows() {
    // Compiles only while the array has 65 rows, the number also fixed in the header and in the
    // Portuguese table type of contraction_tables.cc. Each row is a join, so its whole output is
    // the first result and the second result stays empty.
    return kPortuguese;
}
