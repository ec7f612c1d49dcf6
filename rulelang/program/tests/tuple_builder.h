#pragma once

// Test support: tuples, tuple sets and lists written in one line each (or
// in letters), and a message hook that keeps what the library reports.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/message_hook.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_tuple.h"
#include "rulelang/program/rule_tuple_set.h"
#include "rulelang/program/rule_tuple_set_list.h"
#include "rulelang/vocabulary/grammar_codes.h"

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

// Conditions written in letters: tests on node 1 told apart by their node
// type, A being GroupNode 100, B GroupNode 101 and so on; "!A" is
// NotGroupNode 100.
inline CRuleTupleRef T(char name) {
    return Tuple(kOpGroupNode, {1}, static_cast<std::int16_t>(kNodeNounPhrase + (name - 'A')));
}

// A set of the named tests.
inline CRuleTupleSetRef S(const std::string& names) {
    CRuleTupleSetRef set;
    for (const char name : names) {
        set.Append(T(name));
    }
    return set;
}

// The list in the letters of its tests: alternatives joined by " | ", a
// negated test with "!", any other test as "#" and its first operand.
inline std::string Shape(const CRuleTupleSetListRef& list) {
    std::string shape;
    for (std::uint32_t i = 0; i < list.Count(); ++i) {
        if (i != 0) {
            shape += " | ";
        }
        const CRuleTupleSetRef set = list.GetAt(i);
        for (std::uint32_t j = 0; j < set.Count(); ++j) {
            const CRuleTupleRef tuple = set.GetAt(j);
            if (tuple.Opcode() != kOpGroupNode && tuple.Opcode() != kOpNotGroupNode) {
                shape += "#" + std::to_string(tuple.OperandA());
                continue;
            }
            if (tuple.Opcode() == kOpNotGroupNode) {
                shape += '!';
            }
            shape += static_cast<char>('A' + (tuple.OperandA() - kNodeNounPhrase));
        }
    }
    return shape;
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
