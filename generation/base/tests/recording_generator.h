/*
 * Swaps the maker of each language for one that makes recording generators, and puts the old
 * makers back when the object goes. The generators write to one static list, which the object
 * clears at its start and shows through GetCalls. The object must therefore exist before the
 * generators under test are made.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "core/language_table.h"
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
        // Kept as bare addresses and not followed here, so a test can compare them with the
        // pointers it passed.
        const CWordAnalyzer* analyzer;
        const CWordAnalyzer* context;
    };

    // The generator keeps a reference to `calls`, so the list must outlive it.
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
        // The list is static and outlives the object, so the calls of an earlier test would
        // otherwise still be in it.
        Calls().clear();
        for (std::int32_t language = kLangEnglish; language <= kLangPortuguese; ++language) {
            saved_[static_cast<std::size_t>(language - kLangEnglish)] = GetGeneratorMaker(language);
            SetGeneratorMaker(language, &Make);
        }
    }
    ~RecordingGenerators() {
        for (std::int32_t language = kLangEnglish; language <= kLangPortuguese; ++language) {
            SetGeneratorMaker(language, saved_[static_cast<std::size_t>(language - kLangEnglish)]);
        }
    }
    // A copy's destructor would put the old makers back while the other object is still recording.
    RecordingGenerators(const RecordingGenerators&) = delete;
    RecordingGenerators& operator=(const RecordingGenerators&) = delete;

    // The calls of every recording generator, in order.
    const std::vector<CRecordingGenerator::Call>& GetCalls() const { return Calls(); }

private:
    // One slot for each language code, counted from English: English itself has slot 0.
    std::array<GeneratorMaker, kLangPortuguese - kLangEnglish + 1> saved_{};

    static std::vector<CRecordingGenerator::Call>& Calls() {
        static std::vector<CRecordingGenerator::Call> calls;
        return calls;
    }
    static CTargetGenerator* Make(CDictionaryList* dictionaries, CTableFile* tableFile,
                                  std::int32_t language) {
        // A failed allocation gives null instead of an exception.
        return new (std::nothrow) CRecordingGenerator(dictionaries, tableFile, language, Calls());
    }
};
