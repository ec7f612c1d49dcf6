#pragma once

// What the tests of rule runs share: the messages the run reports, and a
// session over a sentence with the fake analyzers of a tree builder.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "core/message_hook.h"
#include "core/tests/reported_messages.h"
#include "model/sentence_record_ref.h"
#include "morphology/scan_token_list.h"
#include "rulelang/program/tests/rule_assembler.h"
#include "rules/rule_activation.h"
#include "rules/rule_session.h"
#include "rules/ruleset_table.h"
#include "rules/tests/memory_rule_base.h"
#include "rules/tests/tree_builder.h"

// A fixture with an English-Spanish rule base, a ruleset table, a sentence
// record and a tree builder.
class RuleRunTest : public ::testing::Test {
protected:
    // Stores the program of `code` under `name`.
    void Put(const char* name, const RuleAssembler& code, std::uint8_t kind) {
        rules_.PutImage(name, code.Image(kind, name), kind);
    }

    // A session of the fixture's sentence and table; a debugging one with
    // `runMode` 2.
    CRuleSessionRef Session(std::uint8_t runMode = CRuleSession::kRunTranslate,
                            RuleProgressFn progress = nullptr, void* argument = nullptr) {
        return CRuleSessionRef(runMode, build_.Analyzer(), build_.Analyzer(), &sentence_, &table_,
                               0, progress, argument);
    }

    // A session started on `name` over `node`; fails the test when Start
    // does not succeed.
    CRuleSessionRef Started(const char* name, const CNodeRef& node, bool stopAtFirst = false,
                            std::uint8_t runMode = CRuleSession::kRunTranslate) {
        CRuleSessionRef session = Session(runMode);
        EXPECT_TRUE(session.Start(CScanTokenListRef(), &rules_, name, node, stopAtFirst));
        return session;
    }

    ReportedMessages messages_;
    MemoryRuleBase rules_{kLangEnglish, kLangSpanish};
    CRulesetTable table_;
    CSentenceRecordRef sentence_;
    TreeBuilder build_;
};
