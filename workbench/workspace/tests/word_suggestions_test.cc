#include "workbench/workspace/word_suggestions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/interface/tests/engine_interface_stub.h"

namespace {

// Base forms from tables of its own; a word not in a table gives an empty
// answer.
class DerivingEngine : public CEngineInterfaceStub {
public:
    CWideString BaseForm(std::int32_t, const CWideString& word) override {
        return Look(base, word);
    }
    CWideString DeriveBaseForm1(std::int32_t, const CWideString& word) override {
        ++first_calls;
        return Look(first, word);
    }
    CWideString DeriveBaseForm2(std::int32_t, const CWideString& word) override {
        ++second_calls;
        return Look(second, word);
    }

    std::map<std::string, std::string> base;
    std::map<std::string, std::string> first;
    std::map<std::string, std::string> second;
    int first_calls = 0;
    int second_calls = 0;

private:
    static CWideString Look(const std::map<std::string, std::string>& table,
                            const CWideString& word) {
        const auto found = table.find(WideToDynString(word).GetStr());
        return CWideString(found == table.end() ? "" : found->second.c_str());
    }
};

std::vector<std::string> Texts(const std::vector<CDynString>& words) {
    std::vector<std::string> texts;
    for (const CDynString& word : words)
        texts.emplace_back(word.GetStr(), word.GetLength());
    return texts;
}

// Each chain carries on from the base form; a form that comes back (the
// base itself, or one both chains reach) is listed once, where it came
// first.
TEST(WordSuggestionsTest, TheBaseFormComesFirstThenTheDerivationsEachOnce) {
    DerivingEngine engine;
    engine.base = {{"sleepd", "sleep"}};
    engine.second = {{"sleep", "slee"}, {"slee", "sleep"}};
    engine.first = {{"sleep", "sleeped"}, {"sleeped", "slept"}, {"slept", "slee"}};
    const LanguagePairRef pair(&engine, 1);
    EXPECT_EQ(Texts(WordSuggestions(pair, "sleepd")),
              (std::vector<std::string>{"sleep", "slee", "sleeped", "slept"}));
    EXPECT_EQ(engine.second_calls, 9);
    EXPECT_EQ(engine.first_calls, 10);
}

TEST(WordSuggestionsTest, NoAnswerGivesNoSuggestion) {
    DerivingEngine engine;
    EXPECT_TRUE(WordSuggestions(LanguagePairRef(&engine, 1), "zorblax").empty());
    EXPECT_TRUE(WordSuggestions(LanguagePairRef(), "zorblax").empty());
}

} // namespace
