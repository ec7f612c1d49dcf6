// Current-format dictionaries whose container was altered: the input is
// the container file; look-ups, forms, steps and a cursor walk over it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/language_table.h"
#include "dictionary/dictionary_cursor.h"
#include "dictionary/isam_dictionary.h"
#include "fuzz/fuzz_input.h"
#include "model/tagged_text_list.h"
#include "model/word_ext_ref.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string container = WriteInputFile(data, size, "FUZZ.CDS");
    // Cuts the four characters of ".CDS", so a path ending in "FUZZ.CDS" becomes one ending in
    // "FUZZ"; the dictionary is opened by that stem.
    const CDynString path = container.substr(0, container.size() - 4).c_str();
    CIsamDictionary dictionary(kLangSpanish, kLangEnglish, path, CIsamDictionary::kOpenExisting,
                               "");
    CWordExtRef word;
    for (const char* key : {"CASA", "LIBRO", "SR.", "", "ZZZ"}) {
        dictionary.FindEntry(key, &word);
        dictionary.Contains(key);
        CTaggedTextList forms;
        dictionary.GetForms(key, forms);
        std::uint8_t length = 0;
        dictionary.FindLongestPrefix(key, &length, &word);
    }
    dictionary.GetAbbreviations();
    // Gives the word a fixed text before stepping, in place of whatever the look-ups left in it.
    // Both steps share the word, so the step back receives the result of the step forward.
    word.SetExtText("casa");
    dictionary.StepHeadword(1, 0, &word);
    dictionary.StepHeadword(-1, 0, &word);
    const std::unique_ptr<CDictionaryCursor> cursor = dictionary.CreateCursor();
    if (cursor != nullptr && cursor->SeekNearest(&word, "")) {
        for (std::size_t steps = 0; cursor->Next(&word); ++steps) {
            // Catches a walk that never ends, such as one led in a circle by altered links. The
            // count starts at 0 after the first successful step, so with a size of 10 the twelfth
            // success traps.
            if (steps > size) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
