#pragma once

// Test support: tuples, tuple sets and lists written in one line each, and
// a message hook that keeps what the library reports.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/message_hook.h"
#include "rulelang/program/rule_tuple.h"
#include "rulelang/program/rule_tuple_set.h"
#include "rulelang/program/rule_tuple_set_list.h"

// The node path with `steps`.
inline CRulePath NodePath(std::initializer_list<unsigned char> steps) {
    CRulePath path;
    path.SetSteps(steps.begin(), static_cast<std::uint32_t>(steps.size()));
    return path;
}

// A tuple of `opcode` at node `path` with its first two operands.
inline CRuleTupleRef Tuple(std::uint8_t opcode, std::initializer_list<unsigned char> path,
                           std::int16_t operandA = 0, std::int16_t operandB = 0) {
    CRuleTupleRef tuple;
    tuple.SetOpcode(opcode);
    tuple.SetPath(NodePath(path));
    tuple.SetOperandA(operandA);
    tuple.SetOperandB(operandB);
    return tuple;
}

inline CRuleTupleSetRef Set(std::initializer_list<CRuleTupleRef> tuples) {
    CRuleTupleSetRef set;
    for (const CRuleTupleRef& tuple : tuples) {
        set.Append(tuple);
    }
    return set;
}

inline CRuleTupleSetListRef List(std::initializer_list<CRuleTupleSetRef> alternatives) {
    CRuleTupleSetListRef list;
    for (const CRuleTupleSetRef& set : alternatives) {
        list.Append(set);
    }
    return list;
}

// Keeps the texts reported through the message hook while it lives.
class ReportedMessages {
public:
    ReportedMessages() {
        Texts().clear();
        MessageHook = [](const char* text) { Texts().emplace_back(text); };
    }
    ~ReportedMessages() { MessageHook = nullptr; }
    ReportedMessages(const ReportedMessages&) = delete;
    ReportedMessages& operator=(const ReportedMessages&) = delete;

    const std::vector<std::string>& Get() const { return Texts(); }

private:
    static std::vector<std::string>& Texts() {
        static std::vector<std::string> texts;
        return texts;
    }
};
