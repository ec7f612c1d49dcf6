/*
 * Collects what the registry store holds on one translator into a ServerRecord. ReadServerRecord
 * drives the work: it follows the ProgID to its class and server command, reads the plain and
 * localised values, then walks the translator's subkeys for language pairs. ReadValue and
 * ForEachSubkey make the store calls, both under the classes root. A value that cannot be read
 * leaves a default in the record and does not stop the rest.
 */
#include "office/translator_record.h"

#include <cstddef>

#include "platform/registry_store.h"

namespace {

using platform::RegistryRoot;
using platform::RegistryStatus;
using platform::RegistryStore;

constexpr RegistryRoot kClasses = RegistryRoot::kClassesRoot;
constexpr char kTranslatorsKey[] = "MTAPI\\Translators";
constexpr std::int32_t kLanguageMask = 0x3FF;
// Values and key names are read into buffers of this many bytes, the
// terminator included.
constexpr std::size_t kValueBufferSize = 256;

// On failure `value` keeps what it held, so a caller can put its default there first, as
// ReadServerRecord does with the level "1". A text of 255 bytes is accepted and one of 256 is not.
bool ReadValue(const RegistryStore& store, const std::string& key, std::string& value) {
    std::string read;
    if (store.Read(kClasses, key, "", read) != RegistryStatus::kOk ||
        read.size() >= kValueBufferSize) {
        return false;
    }
    value = std::move(read);
    return true;
}

CAnsiString AnsiText(const std::string& text) {
    CAnsiString result(text.c_str());
    // A found empty text keeps a buffer, unlike a missing one.
    result.Reserve(text.size());
    return result;
}

// The digits at `text[at]` onwards as a number, `at` moved past them; false
// when there are none. Numbers too large for 32 bits stop growing at the
// largest.
bool ReadDigits(const std::string& text, std::size_t& at, std::int32_t& number) {
    const std::size_t start = at;
    std::int64_t value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        // The 64-bit value leaves room for one more digit after the limit, 2147483647 * 10 + 9.
        // Later digits are still consumed, so `at` ends on the first non-digit.
        if (value > INT32_MAX) {
            value = INT32_MAX;
        }
        ++at;
    }
    number = static_cast<std::int32_t>(value);
    return at > start;
}

// The number that a text begins with, 0 when it begins with no digit.
std::int32_t LeadingNumber(const std::string& text) {
    std::size_t at = 0;
    std::int32_t number = 0;
    ReadDigits(text, at, number);
    return number;
}

// Walks back over the closing digits, then reads them forwards: "Abc.12" stops with `start` at 4
// and gives 12.
std::int32_t TrailingNumber(const std::string& text) {
    std::size_t start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') {
        --start;
    }
    std::int32_t number = 0;
    ReadDigits(text, start, number);
    return number;
}

// "<N>to<M>" with N and M above 0; false for any other name.
bool ParsePairName(const std::string& name, std::int32_t& source, std::int32_t& target) {
    std::size_t at = 0;
    // For "1033to1034" the first read leaves `at` at 4, "to" fills 4 and 5, and the second read
    // must end at 10, the length.
    if (!ReadDigits(name, at, source) || source <= 0 || name.compare(at, 2, "to") != 0) {
        return false;
    }
    at += 2;
    return ReadDigits(name, at, target) && target > 0 && at == name.size();
}

// The subkey names of `key`, in the store's order; a name too long for the
// buffer is passed over.
template <typename Visit>
void ForEachSubkey(const RegistryStore& store, const std::string& key, Visit visit) {
    std::string name;
    // Any status but kOk ends the walk, so a failed enumeration looks like the end of the list.
    // The visitor answers false to stop early.
    for (std::size_t i = 0; store.EnumerateKey(kClasses, key, i, name) == RegistryStatus::kOk;
         ++i) {
        if (name.size() < kValueBufferSize && !visit(name)) {
            return;
        }
    }
}

} // namespace

CAnsiString ReadLocalizedRegValue(const RegistryStore& store, const std::string& key,
                                  const CAnsiString& fallback, std::int32_t interfaceLanguage) {
    CAnsiString result = fallback;
    std::string value;
    // A found value replaces the fallback even when it is empty, unlike a localised one below.
    if (ReadValue(store, key, value)) {
        result = AnsiText(value);
    }
    ForEachSubkey(store, key, [&](const std::string& name) {
        const std::int32_t language = LeadingNumber(name);
        std::string localised;
        // The mask applies to the subkey's number alone, so `interfaceLanguage` must already be a
        // primary identifier: subkey "1034" gives 10 and matches 10, not 1034.
        if (language > 0 && (language & kLanguageMask) == interfaceLanguage &&
            ReadValue(store, key + '\\' + name, localised) && !localised.empty()) {
            result = AnsiText(localised);
            return false;
        }
        return true;
    });
    return result;
}

ServerRecord ReadServerRecord(const RegistryStore& store, const std::string& progId,
                              std::int32_t interfaceLanguage, std::uint16_t sourceFilter,
                              std::uint16_t targetFilter) {
    const std::string key = std::string(kTranslatorsKey) + '\\' + progId;
    ServerRecord record;
    record.progId = AnsiText(progId);
    record.progIdNumber = TrailingNumber(progId);

    std::string classId;
    std::string command;
    // Both keys lie directly under the classes root, and the second is built from the class
    // identifier that the first yields.
    if (ReadValue(store, progId + "\\CLSID", classId) &&
        ReadValue(store, "CLSID\\" + classId + "\\LocalServer32", command)) {
        record.serverCommand = AnsiText(command);
    }
    std::string level = "1";
    ReadValue(store, key + "\\APILevel", level);
    record.apiLevel = LeadingNumber(level);
    std::string version;
    ReadValue(store, key + "\\Version", version);
    record.version = CAnsiString(version.c_str());
    record.copyright =
        ReadLocalizedRegValue(store, key + "\\Copyright", CAnsiString(), interfaceLanguage);
    record.name = ReadLocalizedRegValue(store, key + "\\Name", record.progId, interfaceLanguage);

    ForEachSubkey(store, key, [&](const std::string& name) {
        std::int32_t source = 0;
        std::int32_t target = 0;
        if (!ParsePairName(name, source, target)) {
            return true;
        }
        TranslatorEntry entry;
        entry.sourceLanguage = static_cast<std::uint16_t>(source & kLanguageMask);
        entry.targetLanguage = static_cast<std::uint16_t>(target & kLanguageMask);
        // The filters meet masked numbers: 1033 becomes 9, so a filter of 9 passes it.
        if ((sourceFilter != 0 && sourceFilter != entry.sourceLanguage) ||
            (targetFilter != 0 && targetFilter != entry.targetLanguage)) {
            return true;
        }
        entry.name =
            ReadLocalizedRegValue(store, key + '\\' + name, CAnsiString(), interfaceLanguage);
        if (entry.name.GetLength() != 0) {
            // Inserting at the front turns the store's order round: subkeys A, B, C end as C, B,
            // A.
            record.pairs.insert(record.pairs.begin(), std::move(entry));
        }
        return true;
    });
    return record;
}
