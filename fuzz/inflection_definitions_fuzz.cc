// Inflection definitions (".idf"): the first byte chooses the interface
// language, the rest is the file, read and then asked for every group, form
// and attribute of the parts of speech.

#include <cstddef>
#include <cstdint>

#include "core/language_table.h"
#include "fuzz/fuzz_input.h"
#include "model/trans_choice_ref.h"
#include "morphology/inflection_definitions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The interface language is one of these six whatever the first byte is: a byte of 8 gives 8 %
    // 6 = 2, the third value, 7.
    static constexpr std::int32_t kInterfaceLanguages[] = {9, 12, 7, 16, 22, 10};
    WriteInputFile(data + 1, size - 1, "FUZZ.idf");
    const CInflectionDefinitions definitions(kLangEnglish, kInterfaceLanguages[data[0] % 6],
                                             "FUZZ.idf");
    const std::uint32_t entries = definitions.GetInflections().GetCount() +
                                  definitions.GetForms().GetCount() +
                                  definitions.GetAttributes().GetCount();
    // The three lists together may not hold more entries than the input has bytes. A larger sum
    // means that the reader made entries the file has no room for.
    if (entries > size) {
        __builtin_trap();
    }
    for (std::uint8_t partOfSpeech = 0; partOfSpeech < 24; ++partOfSpeech) {
        const std::int32_t groups = definitions.CountForms(partOfSpeech);
        // Runs from -1 up to and including the count, here and for the forms below, so the numbers
        // at and past the edges are asked for too. Even a count of 0 still tries -1 and 0.
        for (std::int32_t group = -1; group <= groups; ++group) {
            definitions.FormName(partOfSpeech, group);
            const std::int32_t forms = definitions.CountInflections(partOfSpeech, group);
            for (std::int32_t form = -1; form <= forms; ++form) {
                definitions.InflectionName(partOfSpeech, group, form);
                CTransChoiceRef choice;
                definitions.ForEachAttribute(choice, partOfSpeech, group, form);
            }
        }
    }
    return 0;
}
