/*
 * Holds one maker slot for each language and builds generators through it, falling back to the
 * base CTargetGenerator where the slot is null. The three public functions check the language
 * before they touch a slot. Makers have to be installed before MakeGenerator is called, or the
 * base generator results.
 */
#include "generation/base/make_generator.h"

#include <array>
#include <new>

#include "core/heap_seam.h"
#include "core/language_table.h"

namespace {

constexpr std::size_t kLanguageCount = kLangPortuguese - kLangEnglish + 1;

// Constant-initialised: no order of static initialisation matters.
std::array<GeneratorMaker, kLanguageCount> installed_makers{};

bool HasGenerator(std::int32_t language) {
    return language >= kLangEnglish && language <= kLangPortuguese;
}

// Does no range check, so HasGenerator must have passed first; code 1002 gives slot 2.
GeneratorMaker& MakerSlot(std::int32_t language) {
    return installed_makers[static_cast<std::size_t>(language - kLangEnglish)];
}

} // namespace

void SetGeneratorMaker(std::int32_t language, GeneratorMaker maker) {
    if (HasGenerator(language)) {
        MakerSlot(language) = maker;
    }
}

GeneratorMaker GetGeneratorMaker(std::int32_t language) {
    return HasGenerator(language) ? MakerSlot(language) : nullptr;
}

CTargetGeneratorRef MakeGenerator(CDictionaryList* dictionaries, CTableFile* tableFile,
                                  std::int32_t language) {
    if (!HasGenerator(language)) {
        return CTargetGeneratorRef(nullptr, kStatusOutOfMemory);
    }
    const GeneratorMaker maker = MakerSlot(language);
    CTargetGenerator* generator =
        maker != nullptr ? maker(dictionaries, tableFile, language)
                         : new (std::nothrow) CTargetGenerator(dictionaries, tableFile, language);
    if (generator == nullptr) {
        return CTargetGeneratorRef(nullptr, kStatusOutOfMemory);
    }
    // Read before the next line clears it, or the reference would get 0 for a failed generator.
    const std::int32_t status = generator->GetStatus();
    generator->SetStatus(0);
    return CTargetGeneratorRef(generator, status);
}
