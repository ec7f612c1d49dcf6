#pragma once

#include <cstdint>

#include "core/shared_body.h"
#include "rulelang/program/rule_program.h"

// A counted handle of a compiled ruleset: the loaded-ruleset table and every
// activation bound to the ruleset share one program, which goes with the
// last handle. Programs are not changed once loaded, so copies never split.
class CRuleProgramRef {
public:
    // No program.
    CRuleProgramRef() = default;

    // Holds a new empty program in place of the one held; false, keeping the
    // old one, when memory ran out.
    bool Create() { return body_.Create(); }
    bool IsEmpty() const { return body_.Get() == nullptr; }
    // The program; null when there is none.
    CRuleProgram* Get() const { return body_.Get() != nullptr ? &body_.Get()->program : nullptr; }
    CRuleProgram* operator->() const { return Get(); }
    // Lets go of the program.
    void Release() { body_.Release(); }

private:
    struct Body {
        std::uint32_t refs = 1;
        CRuleProgram program;
    };

    SharedBody<Body> body_;
};
