// The text form of a contraction map, and the operations on a map read from
// it.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "model/contraction_map.h"
#include "model/string_pair_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CContractionMap map;
    map.FromText(InputText(data, size));
    // Each entry and each string has to be paid for by at least one input byte, so an empty input
    // must give an empty map.
    if (map.GetEntryCount() > size || map.GetStrings().GetCount() > size) {
        __builtin_trap();
    }
    CheckReadsBackAsWritten<CContractionMap>(map.ToText());

    CStringPairList words;
    for (const char* word : {"del", "libro", "", "de", "el"}) {
        words.AddPair(word, "");
    }
    // At most eight entries are edited, which bounds the number of map copies made for one input.
    const std::uint32_t entries = map.GetEntryCount() < 8 ? map.GetEntryCount() : 8;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::int32_t word = map.GetEntry(i).word;
        // The edits go to a copy, so the word and start of later entries are still those read from
        // the input.
        CContractionMap edited = map;
        edited.FindEntry(word, map.GetEntry(i).start, 0);
        edited.CountEntries(word);
        // Takes the index of the entry, while the calls around it take the word number stored in
        // that entry.
        edited.GetWordText(static_cast<std::int32_t>(i), words);
        edited.GetWholeText(word, words);
        edited.SetWordText(word, "al", words);
        edited.SetJoinedText(word, "della", 2, words);
        edited.AddSplit3(word, "del", "de", "l", 2);
        edited.GetWordCount();
        edited.ToText();
    }
    return 0;
}
