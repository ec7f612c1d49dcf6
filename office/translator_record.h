#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ansi_string.h"

namespace platform {
class RegistryStore;
}

// What the registry store says of one translator: the keys that the
// translation server writes under "HKEY_CLASSES_ROOT\MTAPI\Translators"
// at each start, one key per ProgID. Every value read is the unnamed value
// of a key, and must be shorter than 256 bytes; a longer one counts as
// missing, as does a missing key.

// One language pair of a translator.
struct TranslatorEntry {
    std::uint16_t sourceLanguage = 0; // primary language identifier
    std::uint16_t targetLanguage = 0;
    CAnsiString name; // in the interface language
};

// One translator, or the ProgIDs of one server merged.
struct ServerRecord {
    CAnsiString name;      // "Name", localised; the ProgID when missing
    CAnsiString version;   // "Version"; empty when missing
    CAnsiString copyright; // "Copyright", localised; empty when missing
    CAnsiString progId;    // the key's name
    // The class's "LocalServer32" value; without a buffer when it was not
    // found, so that a missing and a found empty command line differ.
    CAnsiString serverCommand;
    std::int32_t apiLevel = 1; // "APILevel" as a decimal number; 1 when missing
    // The decimal number of the digits that end the ProgID ("Tessaline.1"
    // 1); 0 without such digits.
    std::int32_t progIdNumber = 0;
    // Newest first: pair k is pairs[k].
    std::vector<TranslatorEntry> pairs;
};

// The localised value of the key `key` under the classes root: the value of
// its first subkey (in the store's order) whose name, a decimal number
// above 0 masked with 0x3FF, is `interfaceLanguage` and whose value is not
// empty; else the key's own value; else `fallback`.
CAnsiString ReadLocalizedRegValue(const platform::RegistryStore& store, const std::string& key,
                                  const CAnsiString& fallback, std::int32_t interfaceLanguage);

// The record of the ProgID `progId` (a subkey of "MTAPI\Translators"),
// with the pairs that pass the filters (0 for any; both masked with 0x3FF)
// and have a name: pair keys are named "<N>to<M>", N and M decimal numbers
// above 0, the languages N and M masked with 0x3FF; other keys are not
// pairs.
ServerRecord ReadServerRecord(const platform::RegistryStore& store, const std::string& progId,
                              std::int32_t interfaceLanguage, std::uint16_t sourceFilter,
                              std::uint16_t targetFilter);
