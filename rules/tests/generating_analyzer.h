#pragma once

// A word analyzer for tests of the generation the rules ask for: the
// object model's fake analyzer, whose nominal and verbal generation goes
// to a recording generator of its language.

#include <cstdint>
#include <new>
#include <vector>

#include "generation/base/target_generator_ref.h"
#include "generation/base/tests/recording_generator.h"
#include "model/tests/fake_word_analyzer.h"

class GeneratingAnalyzer : public FakeWordAnalyzer {
public:
    // The generator's calls go to `calls`, which must outlive the analyzer.
    GeneratingAnalyzer(std::int32_t language, std::int32_t otherLanguage,
                       std::vector<CRecordingGenerator::Call>& calls)
        : FakeWordAnalyzer(language, otherLanguage),
          generator_(new (std::nothrow) CRecordingGenerator(nullptr, nullptr, language, calls), 0) {
    }

    void GenerateNominal(const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer& analyzer,
                         const CWordAnalyzer* context) override {
        generator_.InflectWord(node, base, &analyzer, context);
    }
    void GenerateVerbal(const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer& analyzer,
                        const CWordAnalyzer* context) override {
        generator_.InflectVerb(node, base, &analyzer, context);
    }

private:
    CTargetGeneratorRef generator_;
};
