/*
 * Looks up the particle that begins a German word. The second argument is the particle found last,
 * so repeated calls walk from the longest match to shorter ones until an empty string ends the
 * walk.
 */
#include "rulelang/vocabulary/german_particles.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

TEST(GermanParticlesTest, FindsTheParticleThatBeginsTheWord) {
    struct Case {
        const char* word;
        const char* previous;
        const char* particle;
    };
    // A previous particle that is not among the word's matches, such as "zu" for "aufstehen",
    // gives an empty result. Umlauts are single bytes, and the literals are split where the next
    // letter would be read as a hex digit.
    const Case cases[] = {
        {"aufstehen", "", "auf"},
        {"aufeinanderlegen", "", "aufeinander"},
        {"aufeinanderlegen", "aufeinander", "auf"},
        {"aufeinanderlegen", "auf", ""},
        {"aufstehen", "zu", ""},
        {"wiederzulassen", "", "wiederzu"},
        {"wiederzulassen", "wiederzu", "wieder"},
        {"\xFC"
         "bersetzen",
         "",
         "\xFC"
         "ber"},
        {"\xFC"
         "bereinkommen",
         "",
         "\xFC"
         "berein"},
        {"umbauen", "", "um"},
        {"mi\xDF"
         "achten",
         "", "mi\xDF"},
        // The first letter is lowered only to choose the list.
        {"Umbauen", "", ""},
        {"\xDC"
         "bersetzen",
         "", ""},
        {"\xE4ndern", "", ""},
        {"", "", ""},
        {"1auf", "", ""},
        {"quer", "", ""},
        {"au", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(FindGermanParticle(c.word, c.previous)), c.particle)
            << c.word << " after " << c.previous;
    }
}

TEST(GermanParticlesTest, WalkingTheAlternativesEnds) {
    const CDynString word("darauflegen");
    CDynString particle = FindGermanParticle(word, "");
    std::string seen;
    // Each result becomes the next call's previous particle. The bars in the collected string keep
    // the order and the borders visible.
    while (particle.GetLength() > 0) {
        seen += Text(particle) + "|";
        particle = FindGermanParticle(word, particle);
    }
    EXPECT_EQ(seen, "darauf|dar|da|");
}

} // namespace
