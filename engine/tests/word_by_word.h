#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "model/contraction_map.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "model/word_record_ref.h"

// A stand-in for a pair's rules in the document translation tests.

// A sentence record in which the output positions `unfound` came from
// words the dictionaries lack.
inline CSentenceRecordRef RecordOf(const CStringPairList& output,
                                   const std::vector<std::uint32_t>& unfound) {
    CSentenceRecordRef record;
    CContractionMap map;
    map.Build(output);
    record.SetContractionMap2(map);
    for (std::uint32_t i = 0; i < output.GetCount(); ++i) {
        CWordRecordRef word;
        word.SetIndexB(static_cast<std::int32_t>(i));
        word.SetFlag4(std::find(unfound.begin(), unfound.end(), i) != unfound.end());
        record.SetWordRecord(i, word);
    }
    return record;
}

// Translates word by word: every word upper-cased, keeping its format.
inline CStringPairList WordByWord(const CStringPairList& input) {
    CStringPairList output;
    output.SetLabel(input.GetLabel());
    for (std::uint32_t i = 0; i < input.GetCount(); ++i) {
        const CDynString first = input.GetFirst(i);
        std::string word(first.GetStr(), first.GetLength());
        for (char& c : word) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        output.AddPair(CDynString(word.c_str()), input.GetSecond(i));
    }
    return output;
}
