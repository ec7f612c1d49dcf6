/*
 * Runs both name searches against a small fixed engine. It overrides just the four option methods
 * that the searches call and inherits the rest from the stub. The cases cover letter case, names
 * that are nearly right, and options out of range.
 */
#include "engine/interface/option_by_name.h"

#include <gtest/gtest.h>

#include "engine/interface/tests/engine_interface_stub.h"

namespace {

// Two options, "Style" with the values "Plain" and "Fancy", and "Quotes"
// with "Single" and "Double".
class OptionsEngine : public CEngineInterfaceStub {
public:
    std::int32_t OptionCount(std::int32_t) override { return 2; }
    CWideString OptionName(std::int32_t, std::int32_t option) override {
        return CWideString(option == 0 ? "Style" : option == 1 ? "Quotes" : "");
    }
    std::int32_t OptionValueCount(std::int32_t, std::int32_t option) override {
        // The -1 for an unknown option lets the test see that a negative count is never taken for
        // a match.
        return option == 0 || option == 1 ? 2 : -1;
    }
    CWideString OptionValueName(std::int32_t, std::int32_t option, std::int32_t value) override {
        static const char* const kNames[2][2] = {{"Plain", "Fancy"}, {"Single", "Double"}};
        // Both indexes are checked before the table is read; outside it the name is empty, which
        // would equal the empty name searched for below.
        return option >= 0 && option < 2 && value >= 0 && value < 2
                   ? CWideString(kNames[option][value])
                   : CWideString();
    }
};

TEST(OptionByName, FoldsOnlyAsciiLetters) {
    OptionsEngine engine;
    EXPECT_EQ(FindOptionByName(engine, 1, CWideString("STYLE")), 0);
    EXPECT_EQ(FindOptionByName(engine, 1, CWideString("quotes")), 1);
    // One letter short, so the lengths already differ.
    EXPECT_EQ(FindOptionByName(engine, 1, CWideString("Styl")), -1);
    // Has the five characters of "Style", so the comparison reaches the last one, where U+00C9 is
    // not folded and differs from 'e'.
    EXPECT_EQ(FindOptionByName(engine, 1, CWideString(u"Styl\u00C9")), -1);

    EXPECT_EQ(FindOptionValueByName(engine, 1, 1, CWideString("double")), 1);
    EXPECT_EQ(FindOptionValueByName(engine, 1, 0, CWideString("FANCY")), 1);
    // "Double" belongs to option 1, so a search in option 0 must not find it.
    EXPECT_EQ(FindOptionValueByName(engine, 1, 0, CWideString("Double")), -1);
    EXPECT_EQ(FindOptionValueByName(engine, 1, 0, CWideString("Plai")), -1);
    // No such option: none of its values is found, whatever the engine
    // answers for it.
    EXPECT_EQ(FindOptionValueByName(engine, 1, 2, CWideString("")), -1);
    // Guards the lower bound: -1 is refused before the engine is asked for values.
    EXPECT_EQ(FindOptionValueByName(engine, 1, -1, CWideString("")), -1);
}

} // namespace
