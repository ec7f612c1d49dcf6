/*
 * Tests PackTextPool by comparing small pools byte for byte and by searching each pool for every
 * text that went in, which is what users of the pool rely on.
 */
#include "morphology/inflection/text_pool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(TextPoolTest, EveryTextStandsInThePoolOnce) {
    // "abc", "cde", "efa" could close a ring, as "efa" ends with the "a" of "abc"; that last join
    // is refused, giving "abcdefa". For "xy", "yx" both joins have overlap 1 and the one from the
    // first text wins.
    const struct {
        std::vector<std::string> texts;
        std::string pool;
    } cases[] = {
        {{}, ""},
        {{"", "ar$"}, "ar$"},
        {{"amos", "amos", "mos"}, "amos"},
        {{"aba", "abas", "ba"}, "abas"},
        {{"ando", "dos"}, "andos"},
        {{"dos", "ando"}, "andos"},
        {{"abc", "cde", "efa"}, "abcdefa"},
        {{"xy", "yx"}, "xyx"},
        {{"qu", "ué"}, "qué"},
        {{"zz", "ab"}, "zzab"},
    };
    for (const auto& c : cases) {
        const std::string pool = PackTextPool(c.texts);
        EXPECT_EQ(pool, c.pool) << (c.texts.empty() ? "(none)" : c.texts.front());
        for (const std::string& text : c.texts) {
            EXPECT_NE(pool.find(text), std::string::npos) << text;
        }
    }
}

TEST(TextPoolTest, TheLargestOverlapWinsAndTiesGoToTheFirstTexts) {
    // "abcd" overlaps "cdxy" by 2 and "dxyz" by 1; "cdxy" and "dxyz" share 3.
    EXPECT_EQ(PackTextPool({"abcd", "cdxy", "dxyz"}), "abcdxyz");
    // Two chains with equal overlaps come out in the order of their first
    // texts.
    EXPECT_EQ(PackTextPool({"ka", "pe", "ax", "eq"}), "kaxpeq");
    // i * 7 % 301 runs through 0, 7, ... 294 and starts again after 43 steps, so the list also
    // holds many duplicates. No two of the texts overlap, as each starts with "t" and has its only
    // "e" at the end.
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i) {
        many.push_back("t" + std::to_string(i * 7 % 301) + "e");
    }
    const std::string pool = PackTextPool(many);
    EXPECT_EQ(PackTextPool(many), pool) << "the same texts give the same pool";
    for (const std::string& text : many) {
        EXPECT_NE(pool.find(text), std::string::npos) << text;
    }
}

} // namespace
