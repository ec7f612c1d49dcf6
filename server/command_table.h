#pragma once

#include <array>
#include <cstdint>

// The fields of the generic command's requests and responses, and which
// command carries which.
enum class CommandField : std::uint8_t {
    kNone,
    kNumber,         // 4 bytes, signed
    kByte,           // 1 byte
    kText,           // 4-byte count of characters, then 2 bytes per character
    kSentence,       // the words of a sentence (CStringPairList)
    kSentenceRecord, // CSentenceRecordRef
    kParseData,      // a parse tree (CNodeRef)
    kReading,        // one word's reading (CTransChoiceRef)
    kReadingList,    // CTransChoiceArray
    kStringList,     // CDynStringArray
    kNodeData,       // a node path of the rule debugger (CNodePathRef)
    kPofSNameRecord, // the two names of a part of speech (CStringPair)
    kPofSAttribute,  // one entry of a part of speech's attributes (CStringCodeFlag)
    kLookUpMatch,    // one match of a look-up by kind (CStringFlag)
    kInflectionCodes,
    kDictionaryDescriptor,
    kDictionarySelection,
    kEntryList,
};

// One signature: the request's fields after the engine session number, in
// order, and the response's one field (kNone for none).
struct CommandSignature {
    std::array<CommandField, 5> request{};
    CommandField response = CommandField::kNone;

    std::size_t RequestCount() const;
};

// The command that reads no engine session number: its one field is a
// language identifier.
constexpr std::int32_t kLanguageFlagCommand = 56;

// The signature of `command`. Commands that reach no engine method (85 to
// 87, and any number outside 0 to 94) have a request of numbers only and
// no response.
CommandSignature SignatureOfCommand(std::int32_t command);
