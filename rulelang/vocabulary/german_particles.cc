/*
 * Finds the separable particle at the front of a German word by trying a fixed list of candidates
 * for its first letter. ListFor picks the list and FindGermanParticle walks it from front to back,
 * so the order of the entries decides which of several matching particles comes out first. No
 * state is kept between calls: the caller passes the last result back in, and its place in the
 * list is where the search resumes. Comparison is byte by byte, so the entries and the words must
 * share one encoding.
 */
#include "rulelang/vocabulary/german_particles.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "core/char_tables.h"

namespace {

// The lists by first letter. A particle that begins another of its list
// stands after it, so that the longest match is found first.
constexpr std::string_view kA[] = {"ab",       "allein", "anheim",      "an", "aufeinander",
                                   "aufrecht", "auf",    "auseinander", "aus"};
// "beiseite" and "bei" both begin with "bei"; with the shorter one first, a word starting with
// "beiseite" would give "bei" first.
constexpr std::string_view kB[] = {"beiseite", "bei", "bekannt", "bereit", "bevor", "brach"};
constexpr std::string_view kD[] = {
    "dabei",  "daher",  "dahinter",   "dahin",     "danieder",      "daneben", "daran",
    "darauf", "darein", "darin",      "darnieder", "darüber",       "dar",     "davon",
    "davor",  "dazu",   "dazwischen", "da",        "durcheinander", "durch"};
constexpr std::string_view kE[] = {"einher", "einwärts", "ein", "empor", "entgegen", "entlang"};
constexpr std::string_view kF[] = {"fehl", "fern", "fertig", "fest", "flüssig", "fort", "frei"};
constexpr std::string_view kG[] = {"gegenüber", "gleich", "gut"};
constexpr std::string_view kH[] = {
    "heim",    "heiss",    "herab",    "heran",  "heraus",   "herauf",  "herbei",    "herein",
    "herüber", "herum",    "herunter", "hervor", "her",      "hieraus", "hierbei",   "hierzu",
    "hinab",   "hinaus",   "hinauf",   "hinan",  "hindurch", "hinein",  "hinterher", "hinter",
    "hinüber", "hinunter", "hinweg",   "hinzu",  "hin",      "hoch"};
constexpr std::string_view kI[] = {"ineinander", "inne", "instand", "irre"};
constexpr std::string_view kK[] = {"kalt", "kennen", "kund", "kurz"};
constexpr std::string_view kL[] = {"leer", "lieb", "los"};
constexpr std::string_view kM[] = {"miß", "mit"};
constexpr std::string_view kN[] = {"nach", "nebeneinander", "neu", "nieder", "not"};
constexpr std::string_view kO[] = {"offen"};
constexpr std::string_view kR[] = {"rad", "raus", "richtig", "rollschun", "rück"};
constexpr std::string_view kS[] = {"schi",   "schlaf",    "selbst", "sicher", "ski",
                                   "sitzen", "spazieren", "statt",  "stehen", "still"};
constexpr std::string_view kT[] = {"teil", "trocken"};
constexpr std::string_view kU[] = {"übereinander", "überein", "über", "umher", "um", "unter"};
constexpr std::string_view kV[] = {"verloren", "voll",    "vorab",    "voran",  "voraus", "vorbei",
                                   "vorher",   "vorüber", "vorwärts", "vorweg", "vor"};
constexpr std::string_view kW[] = {"wahr",      "weg",       "weh",      "weis",      "weiter",
                                   "wett",      "wider",     "wiederan", "wiederauf", "wiederein",
                                   "wiedergut", "wiederher", "wiederzu", "wieder",    "wohl"};
constexpr std::string_view kZ[] = {"zufrieden", "zugrunde", "zurecht", "zurück",  "zusammen",
                                   "zuwider",   "zu",       "zweck",   "zwischen"};
// Entries are literals, so each view is followed by a terminating zero.
constexpr std::span<const std::string_view> kListsByLetter[26] = {
    kA, kB, {}, kD, kE, kF, kG, kH, kI, {}, kK, kL, kM,
    kN, kO, {}, {}, kR, kS, kT, kU, kV, kW, {}, {}, kZ};

constexpr unsigned char kLowerUUmlaut = 0xFC; // "ü"

// The list for the word's lowered first character; empty for any character
// that has none.
std::span<const std::string_view> ListFor(const CDynString& word) {
    // Must come before CharAt(0), since an empty word has no first character.
    if (word.GetLength() == 0) {
        return {};
    }
    const unsigned char first = LowerCaseOf(static_cast<unsigned char>(word.CharAt(0)));
    if (first == kLowerUUmlaut) {
        return kU;
    }
    // Keeps the index below within 0 to 25. Umlauts other than "ü" end here too, with an empty
    // list.
    if (first < 'a' || first > 'z') {
        return {};
    }
    return kListsByLetter[first - 'a'];
}

} // namespace

// For "hinterherlaufen" the calls give "hinterher", then "hinter", then "hin", then the empty
// text. The start moves past the previous entry each time, so a loop that feeds back the results
// ends.
CDynString FindGermanParticle(const CDynString& word, const CDynString& previous) {
    const std::span<const std::string_view> list = ListFor(word);
    const std::string_view text(word.GetStr(), word.GetLength());
    std::size_t start = 0;
    if (previous.GetLength() > 0) {
        const std::string_view after(previous.GetStr(), previous.GetLength());
        // Stops at the list's end when `previous` is not there; the increment after it then gives
        // size + 1, and the search loop does not run.
        while (start < list.size() && list[start] != after) {
            ++start;
        }
        // Past the previous particle, or past the end when it is not listed.
        ++start;
    }
    for (std::size_t i = start; i < list.size(); ++i) {
        // A word that is itself a particle matches as well: "ab" gives "ab".
        if (text.starts_with(list[i])) {
            return CDynString(list[i].data());
        }
    }
    return CDynString();
}
