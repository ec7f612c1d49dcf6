#pragma once

// What the tests of verb frames share: frames over clauses built with the
// tree builder, with English or Spanish analyzers, and the slots of a frame
// in one line.

#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "rules/tests/tree_builder.h"
#include "rules/verb_frame.h"

// The slots in one line: kind, role and preposition of each, " | " between
// them.
inline std::string Slots(const CVerbFrame& frame) {
    std::string text;
    for (std::uint32_t i = 0; i < frame.GetSlots().GetCount(); ++i) {
        const CVerbFrameSlot& slot = frame.GetSlots().GetAt(i);
        if (i != 0) {
            text += " | ";
        }
        text += std::to_string(slot.kind) + " " + std::to_string(slot.code);
        if (slot.preposition.GetLength() != 0) {
            text += " ";
            text += slot.preposition.GetStr();
        }
    }
    return text;
}

class VerbFrameTest : public ::testing::Test {
protected:
    // A frame over `statement`; the source and the target are English
    // unless Spanish is asked for.
    std::unique_ptr<CVerbFrame> Frame(const CNodeRef& statement, bool spanishSource = false,
                                      bool spanishTarget = false) {
        const CWordAnalyzer& source = spanishSource ? spanish_.Analyzer() : build_.Analyzer();
        const CWordAnalyzer& target = spanishTarget ? spanish_.Analyzer() : build_.Analyzer();
        return std::unique_ptr<CVerbFrame>(new (std::nothrow)
                                               CVerbFrame(statement, source, target));
    }

    // "VerbBar(look)" in the voice given (none for 0).
    CNodeRef VerbBar(std::int32_t voice = 0) {
        return build_.VerbBar({build_.Word("look")}, voice);
    }

    TreeBuilder build_;
    TreeBuilder spanish_{kLangSpanish, kLangEnglish};
};
