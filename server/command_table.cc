/*
 * Maps a command number to the layout of its request and response. A static table groups the
 * commands that share a layout. A lookup scans it row by row and copies the matching row into a
 * fixed-size signature, whose unused request slots stay kNone. That filler marks where the request
 * ends, so a signature needs no stored count.
 */
#include "server/command_table.h"

#include <initializer_list>

namespace {

using F = CommandField;

// The lists only point at their elements, whose arrays last here because the rows are static. A
// row built inside a function and returned would refer to dead elements.
struct CommandRow {
    std::initializer_list<F> request;
    F response;
    std::initializer_list<std::int32_t> commands;
};

// Each row: the request fields after the session number, the response,
// and the commands of that signature. Commands 44, 60 and 63 carry what
// their engine methods take and answer: 44 one reading, 60 the part of
// speech and the index of one attribute entry, 63 the word, part of
// speech, kind and index of one look-up match.
const CommandRow kRows[] = {
    {{}, F::kNumber, {20, 22, 39, 46, 57, 67}},
    {{}, F::kText, {2, 19, 25, 37, 48, 50, 51, 93}},
    {{}, F::kNone, {55}},
    {{}, F::kSentence, {40}},
    {{}, F::kSentenceRecord, {41}},
    {{}, F::kParseData, {52}},
    {{}, F::kNodeData, {53, 54}},
    {{}, F::kStringList, {45, 92}},
    {{}, F::kDictionarySelection, {70}},
    {{F::kText}, F::kNumber, {0, 1, 4, 5, 9, 10, 15, 21, 23, 36}},
    {{F::kText}, F::kText, {3, 6, 8, 12, 26, 27, 28, 29, 31, 83, 84, 89, 90, 91, 94}},
    {{F::kText}, F::kByte, {88}},
    {{F::kText}, F::kNone, {47}},
    {{F::kText}, F::kReadingList, {42, 43}},
    {{F::kText, F::kText}, F::kNumber, {7, 33, 35}},
    {{F::kText, F::kText}, F::kText, {13, 30, 32}},
    {{F::kText, F::kText, F::kText, F::kNumber}, F::kNumber, {11, 14, 16}},
    {{F::kText, F::kNumber}, F::kNumber, {17, 24}},
    {{F::kText, F::kText, F::kNumber}, F::kNumber, {18, 34}},
    {{F::kNumber}, F::kNumber, {49, 56, 59, 61}},
    {{F::kNumber}, F::kPofSNameRecord, {58}},
    {{F::kNumber}, F::kDictionaryDescriptor, {68}},
    {{F::kNumber, F::kNumber}, F::kPofSAttribute, {60}},
    {{F::kNumber, F::kText}, F::kNumber, {72, 73, 79, 80}},
    {{F::kNumber, F::kText}, F::kText, {81, 82}},
    {{F::kNumber, F::kText}, F::kEntryList, {74, 75}},
    {{F::kNumber, F::kText, F::kEntryList}, F::kNumber, {76, 77, 78}},
    {{F::kText, F::kNumber, F::kNumber, F::kNumber}, F::kLookUpMatch, {63}},
    {{F::kText, F::kNumber, F::kNumber}, F::kNumber, {62}},
    {{F::kText, F::kNumber, F::kNumber}, F::kByte, {64}},
    {{F::kText, F::kNumber, F::kText}, F::kNumber, {69}},
    {{F::kText, F::kNumber, F::kNumber, F::kInflectionCodes}, F::kNumber, {65}},
    {{F::kText, F::kNumber, F::kNumber, F::kInflectionCodes, F::kNumber}, F::kText, {66}},
    {{F::kSentence, F::kSentenceRecord, F::kParseData}, F::kNone, {38}},
    {{F::kReading}, F::kText, {44}},
    {{F::kDictionarySelection}, F::kNumber, {71}},
    // Commands without an engine method.
    {{F::kNumber}, F::kNone, {85, 86}},
    {{F::kNumber, F::kNumber}, F::kNone, {87}},
};

// The row must hold at most as many request fields as the signature's array, five, since the copy
// has no bounds check. Command 66 fills all five.
CommandSignature MakeSignature(const CommandRow& row) {
    CommandSignature signature;
    std::size_t i = 0;
    for (const F field : row.request) {
        signature.request[i++] = field;
    }
    signature.response = row.response;
    return signature;
}

} // namespace

std::size_t CommandSignature::RequestCount() const {
    std::size_t count = 0;
    // The size test comes first because a full request has no kNone to stop at. Command 63 stops
    // at index 4 and counts 4; command 66 stops at the array's end and counts 5.
    while (count < request.size() && request[count] != CommandField::kNone) {
        ++count;
    }
    return count;
}

CommandSignature SignatureOfCommand(std::int32_t command) {
    for (const CommandRow& row : kRows) {
        for (const std::int32_t listed : row.commands) {
            if (listed == command) {
                return MakeSignature(row);
            }
        }
    }
    // An unlisted number gets no request fields and no response.
    return {};
}
