#include "generation/base/make_generator.h"

#include <new>

#include "core/heap_seam.h"
#include "core/language_table.h"

namespace {

// Constant-initialised: no order of static initialisation matters.
GeneratorMaker installed_maker = nullptr;

bool HasGenerator(std::int32_t language) {
    return language >= kLangEnglish && language <= kLangPortuguese;
}

} // namespace

void SetGeneratorMaker(GeneratorMaker maker) {
    installed_maker = maker;
}

CTargetGeneratorRef MakeGenerator(CDictionaryList* dictionaries, CTableFile* tableFile,
                                  std::int32_t language) {
    if (!HasGenerator(language)) {
        return CTargetGeneratorRef(nullptr, kStatusOutOfMemory);
    }
    CTargetGenerator* generator = installed_maker != nullptr
                                      ? installed_maker(dictionaries, tableFile, language)
                                      : new (std::nothrow)
                                            CTargetGenerator(dictionaries, tableFile, language);
    if (generator == nullptr) {
        return CTargetGeneratorRef(nullptr, kStatusOutOfMemory);
    }
    const std::int32_t status = generator->GetStatus();
    generator->SetStatus(0);
    return CTargetGeneratorRef(generator, status);
}
