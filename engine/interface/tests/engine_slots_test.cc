/*
 * Pins the numbering that ties engine methods to slots and server commands to slots. The first
 * test checks sampled slot names, then that the names are distinct and the range ends at 135; the
 * second goes from command to slot to name. A method moved or inserted in the numbering shifts the
 * later slots and shows up here.
 */
#include "engine/interface/engine_slots.h"

#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(EngineSlotsTest, EverySlotHasItsOwnNameInTheInterfacesOrder) {
    const struct {
        std::int32_t slot;
        const char* name;
    } cases[] = {
        {0, "Close"},
        {1, "NewSession"},
        {29, "Error"},
        {30, "destructor"},
        {31, "TransDocStart"},
        {33, "TransDocAbort"},
        {34, "AlwaysTrue"},
        {37, "GetOptionDefault"},
        {38, "AddRuleGroup"},
        {54, "AddRuleSet"},
        {77, "TranslateSentence"},
        {84, "BeginDebugTranslation"},
        {94, "GetLanguageFlag"},
        {122, "PreviousWord"},
        {123, "IsBaseForm"},
        {129, "GetNextAbbreviation"},
        {134, "ForEachAttribute"},
        {135, "Initialize"},
    };
    for (const auto& c : cases) {
        // Stops the test at a null name, from which the next line could not build a string.
        ASSERT_NE(EngineSlotName(c.slot), nullptr) << c.slot;
        EXPECT_EQ(std::string(EngineSlotName(c.slot)), c.name) << c.slot;
    }
    // A set drops duplicates, so two slots sharing a name would leave fewer than 136.
    std::set<std::string> names;
    for (std::int32_t slot = 0; slot < kEngineSlotCount; ++slot) {
        names.insert(EngineSlotName(slot));
    }
    EXPECT_EQ(names.size(), 136u);
    EXPECT_EQ(EngineSlotName(-1), nullptr);
    EXPECT_EQ(EngineSlotName(136), nullptr);
}

TEST(EngineSlotsTest, ServerCommandsReachTheRuleBaseAndDictionaryMethods) {
    const struct {
        std::int32_t command;
        const char* name;
    } cases[] = {
        {0, "AddRuleGroup"},         {37, "NewKey"}, {84, "PreviousWord"}, {88, "IsBaseForm"},
        {94, "GetNextAbbreviation"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(EngineSlotName(EngineSlotOfCommand(c.command))), c.name) << c.command;
    }
    for (const std::int32_t none : {-1, 85, 86, 87, 95}) {
        EXPECT_EQ(EngineSlotOfCommand(none), -1) << none;
    }
}

} // namespace
