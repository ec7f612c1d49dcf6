#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "generation/base/make_generator.h"
#include "generation/base/target_generator.h"

// A generator that records its generation calls, for tests of those who
// call a generator. While a RecordingGenerators object lives, MakeGenerator
// makes recording generators and the object lists their calls.
class CRecordingGenerator : public CTargetGenerator {
public:
    struct Call {
        // "InflectWord" or "InflectVerb".
        std::string operation;
        CNodeRef node;
        CNodeRef base;
        const CWordAnalyzer* analyzer;
        const CWordAnalyzer* context;
    };

    CRecordingGenerator(CDictionaryList* dictionaries, CTableFile* tableFile, std::int32_t language,
                        std::vector<Call>& calls)
        : CTargetGenerator(dictionaries, tableFile, language), calls_(calls) {}

    void InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override {
        calls_.push_back({"InflectWord", node, base, analyzer, context});
    }
    void InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) override {
        calls_.push_back({"InflectVerb", node, base, analyzer, context});
    }

private:
    std::vector<Call>& calls_;
};

class RecordingGenerators {
public:
    RecordingGenerators() {
        Calls().clear();
        SetGeneratorMaker(&Make);
    }
    ~RecordingGenerators() { SetGeneratorMaker(nullptr); }
    RecordingGenerators(const RecordingGenerators&) = delete;
    RecordingGenerators& operator=(const RecordingGenerators&) = delete;

    // The calls of every recording generator, in order.
    const std::vector<CRecordingGenerator::Call>& GetCalls() const { return Calls(); }

private:
    static std::vector<CRecordingGenerator::Call>& Calls() {
        static std::vector<CRecordingGenerator::Call> calls;
        return calls;
    }
    static CTargetGenerator* Make(CDictionaryList* dictionaries, CTableFile* tableFile,
                                  std::int32_t language) {
        return new (std::nothrow) CRecordingGenerator(dictionaries, tableFile, language, Calls());
    }
};
