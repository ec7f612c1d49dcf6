#pragma once

// A stand-in for the rule compiler behind the rule files' compiler seam,
// for as long as the object lives:
//  - a source that begins with "error" fails with the message
//    "syntax error" at line 7;
//  - a source the test gave an image for (Give) compiles to that image;
//  - any other source compiles to an image of the source's own bytes.
// It records what the last compilation was asked.
//
//   FakeCompiler compiler;
//   compiler.Give("main source", code.Image(kRulesetProcedure, "main"));
//   rules.CompileAndStore("main", 0);

#include <cstdint>
#include <map>
#include <string>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "rules/rule_file_seams.h"

class FakeCompiler {
public:
    struct Call {
        std::string source;
        std::uint16_t kind = 0;
        std::uint8_t listing = 0;
        int count = 0;
    };

    FakeCompiler() {
        Images().clear();
        Last() = Call();
        SetRulesetCompiler(&Compile);
    }
    ~FakeCompiler() { SetRulesetCompiler(nullptr); }
    FakeCompiler(const FakeCompiler&) = delete;
    FakeCompiler& operator=(const FakeCompiler&) = delete;

    void Give(const std::string& source, const CBlockDyn& image) { Images()[source] = image; }
    const Call& LastCall() const { return Last(); }

private:
    static std::map<std::string, CBlockDyn>& Images() {
        static std::map<std::string, CBlockDyn> images;
        return images;
    }
    static Call& Last() {
        static Call last;
        return last;
    }

    static void Compile(CBlockDyn& image, const CDynString& source, std::uint16_t kind,
                        std::uint8_t listing, CDynString& message, std::int32_t& line) {
        const std::string text(source.GetStr(), source.GetLength());
        const int count = Last().count + 1;
        Last() = Call{text, kind, listing, count};
        if (text.rfind("error", 0) == 0) {
            message = "syntax error";
            line = 7;
            return;
        }
        const auto given = Images().find(text);
        image =
            given != Images().end() ? given->second : CBlockDyn(text.data(), source.GetLength());
    }
};
