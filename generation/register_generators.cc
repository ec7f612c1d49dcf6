/*
 * Enters a factory function for each of the six target languages in the table of makers, under its
 * language code. The factories are instances of one template with a common signature, so the table
 * needs no knowledge of the concrete generator types.
 */
#include "generation/register_generators.h"

#include <cstdint>
#include <new>

#include "core/language_table.h"
#include "generation/base/make_generator.h"
#include "generation/english_generator.h"
#include "generation/french_generator.h"
#include "generation/german_generator.h"
#include "generation/italian_generator.h"
#include "generation/portuguese_generator.h"
#include "generation/spanish_generator.h"

namespace {

template <typename Generator>
CTargetGenerator* Make(CDictionaryList* dictionaries, CTableFile* tableFile,
                       std::int32_t language) {
    // With nothrow a refused allocation gives a null pointer instead of an exception, so a null
    // result has to be expected.
    return new (std::nothrow) Generator(dictionaries, tableFile, language);
}

} // namespace

void RegisterTargetGenerators() {
    SetGeneratorMaker(kLangEnglish, &Make<CEnglishGenerator>);
    SetGeneratorMaker(kLangSpanish, &Make<CSpanishGenerator>);
    SetGeneratorMaker(kLangGerman, &Make<CGermanGenerator>);
    SetGeneratorMaker(kLangFrench, &Make<CFrenchGenerator>);
    SetGeneratorMaker(kLangItalian, &Make<CItalianGenerator>);
    SetGeneratorMaker(kLangPortuguese, &Make<CPortugueseGenerator>);
}
