/*
 * Lists the registered translators from a registry snapshot and connects to one on request. The
 * snapshot is taken once, but the records are built late: the setters and Reset just empty the
 * list, and the next question calls Fill, which reads, filters, merges and sorts them again. The
 * questions reach the list through Record or Entry, which call Fill and check the indexes, or call
 * Fill themselves as ServerCount does. An index therefore holds only until the next setter or
 * Reset.
 */
#include "office/translator_directory.h"

#include <new>

#include "core/wide_string.h"
#include "platform/registry_store.h"
#include "platform/user_language.h"

namespace {

// Keeps the low ten bits, the primary language without its regional variant: 1033 (0x409) becomes
// 9.
constexpr std::int32_t kLanguageMask = 0x3FF;
constexpr char kTranslatorsKey[] = "MTAPI\\Translators";
// Key names are read into a buffer of this many bytes, the terminator
// included.
constexpr std::size_t kNameBufferSize = 256;

} // namespace

TranslatorDirectory* TranslatorDirectory::Create(const MTApiClientSettings& settings) {
    auto store = std::make_unique<platform::RegistryStore>();
    // A store that cannot be read lists no translator.
    store->Load();
    return Create(std::move(store), platform::UserInterfaceLanguage(), settings);
}

TranslatorDirectory* TranslatorDirectory::Create(std::unique_ptr<platform::RegistryStore> snapshot,
                                                 std::int32_t interfaceLanguage,
                                                 const MTApiClientSettings& settings) {
    // Refused here because Fill uses the store without a check.
    if (!snapshot) {
        return nullptr;
    }
    // The constructor is private and Release deletes the object, so it has to come from new; the
    // nothrow form turns a lack of memory into null.
    return new (std::nothrow) TranslatorDirectory(std::move(snapshot), interfaceLanguage, settings);
}

TranslatorDirectory::TranslatorDirectory(std::unique_ptr<platform::RegistryStore> snapshot,
                                         std::int32_t interfaceLanguage,
                                         const MTApiClientSettings& settings)
    : interfaceLanguage_(static_cast<std::uint16_t>(interfaceLanguage & kLanguageMask)),
      store_(std::move(snapshot)), settings_(settings) {
    // Sets the filters and the minimum level; the interface language is not part of Reset and
    // keeps its value. Nothing is read from the store yet.
    Reset();
}

// Defined here and not in the header, where RegistryStore is just declared: unique_ptr needs the
// complete type to delete it.
TranslatorDirectory::~TranslatorDirectory() = default;

void TranslatorDirectory::Release() {
    // Neither the object nor a pointer into its records may be used after this.
    delete this;
}

std::int32_t TranslatorDirectory::SetInterfaceLanguage(std::int32_t language) {
    // Fill returns at once while there are records, so a setter that did not clear them would have
    // no effect. Clearing also ends the pointers that Record and Entry gave out.
    records_.clear();
    interfaceLanguage_ = static_cast<std::uint16_t>(language & kLanguageMask);
    return interfaceLanguage_;
}

std::int32_t TranslatorDirectory::SetSourceLanguage(std::int32_t language) {
    records_.clear();
    sourceFilter_ = static_cast<std::uint16_t>(language & kLanguageMask);
    return sourceFilter_;
}

std::int32_t TranslatorDirectory::SetTargetLanguage(std::int32_t language) {
    records_.clear();
    targetFilter_ = static_cast<std::uint16_t>(language & kLanguageMask);
    return targetFilter_;
}

void TranslatorDirectory::SetMinimumAPILevel(std::int32_t level) {
    records_.clear();
    minimumApiLevel_ = level;
}

void TranslatorDirectory::Reset() {
    records_.clear();
    minimumApiLevel_ = 1;
    sourceFilter_ = 0;
    targetFilter_ = 0;
}

// Builds the list if it is empty. A list that came out empty is built again at the next question,
// with the same result, as the snapshot and the settings have not changed.
void TranslatorDirectory::Fill() {
    if (!records_.empty()) {
        return;
    }
    std::string progId;
    for (std::size_t i = 0;
         store_->EnumerateKey(platform::RegistryRoot::kClassesRoot, kTranslatorsKey, i, progId) ==
         platform::RegistryStatus::kOk;
         ++i) {
        // The name must leave room for the terminator: 255 bytes are taken, 256 are passed over.
        // The loop goes on with the next key.
        if (progId.size() >= kNameBufferSize) {
            continue;
        }
        ServerRecord record =
            ReadServerRecord(*store_, progId, interfaceLanguage_, sourceFilter_, targetFilter_);
        // The language filters were applied while reading, so a translator whose pairs all failed
        // them arrives here without pairs.
        if (record.pairs.empty() || record.apiLevel < minimumApiLevel_) {
            continue;
        }
        // Both the command line and the ProgID number must agree; one server registered under two
        // numbers stays two records.
        auto same = records_.begin();
        while (same != records_.end() && !(same->serverCommand.IsEqual(record.serverCommand) &&
                                           same->progIdNumber == record.progIdNumber)) {
            ++same;
        }
        if (same != records_.end()) {
            // Moved one by one from the head of its list to the head of the
            // other: the merged pairs come first, in reverse.
            for (TranslatorEntry& entry : record.pairs) {
                // Pairs [a, b] added to [x] give first [a, x] and then [b, a, x].
                same->pairs.insert(same->pairs.begin(), std::move(entry));
            }
            // Nothing but the pairs is taken over: the merged record keeps the name, version, API
            // level and ProgID of the translator read first.
            continue;
        }
        // Passes the records with an equal number too, so that equals stay in the order they were
        // read. With 2 and 0 in the list, a 1 goes between them and another 0 to the end.
        auto place = records_.begin();
        while (place != records_.end() && place->progIdNumber >= record.progIdNumber) {
            ++place;
        }
        records_.insert(place, std::move(record));
    }
}

// The pointer leads into records_ and is good until the list is next cleared, so callers use it at
// once and do not keep it.
const ServerRecord* TranslatorDirectory::Record(std::int32_t server) {
    Fill();
    if (server < 0 || static_cast<std::size_t>(server) >= records_.size()) {
        return nullptr;
    }
    return &records_[static_cast<std::size_t>(server)];
}

// Goes through Record, so a wrong server index and a wrong pair index both end in null.
const TranslatorEntry* TranslatorDirectory::Entry(std::int32_t server, std::int32_t pair) {
    const ServerRecord* record = Record(server);
    if (record == nullptr || pair < 0 || static_cast<std::size_t>(pair) >= record->pairs.size()) {
        return nullptr;
    }
    return &record->pairs[static_cast<std::size_t>(pair)];
}

std::int32_t TranslatorDirectory::ServerCount() {
    Fill();
    return static_cast<std::int32_t>(records_.size());
}

// Returned by value, so the caller's text does not depend on the record staying in the list.
CAnsiString TranslatorDirectory::ServerName(std::int32_t server) {
    const ServerRecord* record = Record(server);
    return record != nullptr ? record->name : CAnsiString();
}

CAnsiString TranslatorDirectory::ServerVersion(std::int32_t server) {
    const ServerRecord* record = Record(server);
    return record != nullptr ? record->version : CAnsiString();
}

CAnsiString TranslatorDirectory::ServerCopyright(std::int32_t server) {
    const ServerRecord* record = Record(server);
    return record != nullptr ? record->copyright : CAnsiString();
}

std::int32_t TranslatorDirectory::ServerAPILevel(std::int32_t server) {
    const ServerRecord* record = Record(server);
    return record != nullptr ? record->apiLevel : 0;
}

std::int32_t TranslatorDirectory::PairCount(std::int32_t server) {
    const ServerRecord* record = Record(server);
    return record != nullptr ? static_cast<std::int32_t>(record->pairs.size()) : 0;
}

std::unique_ptr<MTApiClient> TranslatorDirectory::ConnectServer(std::int32_t server) {
    // An index that names no record connects to nothing: its empty ProgID
    // names no class.
    const ServerRecord* record = Record(server);
    if (record == nullptr) {
        return nullptr;
    }
    // Connects by the ProgID, not by the displayed name, with the settings given to Create.
    return MTApiClient::Connect(CWideString(record->progId), settings_);
}

std::int32_t TranslatorDirectory::PairSourceLang(std::int32_t server, std::int32_t pair) {
    const TranslatorEntry* entry = Entry(server, pair);
    return entry != nullptr ? entry->sourceLanguage : 0;
}

std::int32_t TranslatorDirectory::PairTargetLang(std::int32_t server, std::int32_t pair) {
    const TranslatorEntry* entry = Entry(server, pair);
    return entry != nullptr ? entry->targetLanguage : 0;
}

CAnsiString TranslatorDirectory::PairName(std::int32_t server, std::int32_t pair) {
    const TranslatorEntry* entry = Entry(server, pair);
    return entry != nullptr ? entry->name : CAnsiString();
}
