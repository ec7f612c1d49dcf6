/*
 * Keeps translation options and dictionary choices in a table with one entry per language pair,
 * reads and writes them as scrambled text blocks, and carries them to and from engine sessions.
 * Read hands each line to ParseLine, which sends it on by key range; Write produces the lines in
 * the order ParseValue needs. Stored dictionaries are known by name, so SyncDictionaryList must
 * match them with an engine's numbers before they are counted, fetched or applied. Option names
 * are compared in English, which EnglishSession ensures by switching the session's interface
 * language for a while. Failed allocations leave an empty table and set error_.
 */
#include "documents/services/option_set.h"

#include <new>

#include "core/buffered_file.h"
#include "core/message_hook.h"
#include "core/value_records.h"
#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"

namespace {

// The marker written at the head of a block. Read also accepts the older one below, which is never
// written.
constexpr char kMarker[] = "OPTION_USER200";
constexpr char kOlderMarker[] = "OPTION_USER100";
constexpr char kReadErrorText[] = "Error al leer el archivo Opciones";
// The engine's names are stored in English.
constexpr std::int32_t kEnglishInterface = 9;
// Entry counts and positions are 16-bit.
constexpr std::int32_t kMaximumEntries = 0x7fff;

// The dictionary key of a choice by its shared and active flags.
CDynString DictionaryKey(bool shared, bool active) {
    // Both flags are packed into one key value by addition. ParseValue takes them apart again by
    // comparison and remainder with kDictionaryShared, so the two places must change together.
    return ConfigKeyText(kKeyDictionary,
                         (shared ? kDictionaryShared : 0) + (active ? kDictionaryActive : 0));
}

bool EndsWithChar(const CDynString& text, char c) {
    // The length test keeps the index from wrapping below zero on an empty line.
    return text.GetLength() > 0 && text.CharAt(text.GetLength() - 1) == c;
}

// Writes the lines of one block, each scrambled.
class BlockWriter {
public:
    // Only a reference is kept, so the file must outlive the writer.
    explicit BlockWriter(CBufferedFile& file) : file_(file) {}

    void Line(const CDynString& text) { file_.WriteLine(ScrambledLine(text)); }
    void Number(ConfigKeyKind key, std::int32_t value) {
        Line(ConfigKeyText(key, 0) + CDynString::FromLong(value, 0, 0, ' '));
    }
    void Text(ConfigKeyKind key, const CDynString& value) { Line(ConfigKeyText(key, 0) + value); }
    void Dictionary(bool shared, bool active, const CDynString& name) {
        Line(DictionaryKey(shared, active) + name);
    }

private:
    CBufferedFile& file_;
};

// What makes two entries the same pair.
struct PairIdentity {
    CDynString engine_name;
    CDynString engine_version;
    std::int32_t level = 0;
    std::int32_t source_language = 0;
    std::int32_t target_language = 0;
};

// All five fields must agree, the level included. TakeDefaultsFrom uses a looser test without the
// level.
bool IsSamePair(const PairOptions& entry, const PairIdentity& pair) {
    return entry.engine_name == pair.engine_name && entry.engine_version == pair.engine_version &&
           entry.level == pair.level && entry.source_language == pair.source_language &&
           entry.target_language == pair.target_language;
}

PairIdentity IdentityOf(const PairOptions& entry) {
    // The values follow the declaration order of PairIdentity. The two languages have the same
    // type, so swapping them would compile and break the matching unnoticed.
    return {entry.engine_name, entry.engine_version, entry.level, entry.source_language,
            entry.target_language};
}

// The session in English while it lives; the interface language it had
// afterwards.
class EnglishSession {
public:
    // Dereferences the engine at once, so callers test for an empty pair first. The pair must also
    // outlive this object, because its destructor still uses the session.
    explicit EnglishSession(const LanguagePairRef& pair)
        : engine_(*pair.GetEngine()), session_(pair.GetSession()),
          language_(engine_.GetInterfaceLang(session_)) {
        if (language_ != kEnglishInterface) {
            engine_.SetInterfaceLang(session_, kEnglishInterface);
        }
    }
    // Nested use works: an inner object finds English already set, changes nothing and restores
    // nothing, and the outermost one brings back the former language.
    ~EnglishSession() {
        if (language_ != kEnglishInterface) {
            engine_.SetInterfaceLang(session_, language_);
        }
    }
    // A copy would restore the language a second time, possibly while another holder still needs
    // English.
    EnglishSession(const EnglishSession&) = delete;
    EnglishSession& operator=(const EnglishSession&) = delete;

    CEngineInterface& engine() const { return engine_; }
    std::int32_t session() const { return session_; }

private:
    CEngineInterface& engine_;
    std::int32_t session_;
    // Must stay declared after engine_ and session_: members are initialised in declaration order,
    // and this one is fetched through both.
    std::int32_t language_;
};

PairIdentity IdentityOf(const EnglishSession& english) {
    CEngineInterface& engine = english.engine();
    return {WideToDynString(engine.Name(kEnglishInterface)), WideToDynString(engine.Version()),
            engine.APILevel(), engine.SessionSourceLang(english.session()),
            engine.SessionTargetLang(english.session())};
}

// The value of option `i` the engine offers under `name`; -1 when none.
std::int32_t OfferedValue(const EnglishSession& english, std::int32_t i, const CDynString& name) {
    CEngineInterface& engine = english.engine();
    const std::int32_t count = engine.OptionValueCount(english.session(), i);
    // Compares names exactly and returns the first match. Position 0 is a valid answer, so callers
    // test for a value of at least 0.
    for (std::int32_t v = 0; v < count; ++v) {
        if (WideToDynString(engine.OptionValueName(english.session(), i, v)) == name) {
            return v;
        }
    }
    return -1;
}

// The engine's options with their current values.
CDynArray<OptionChoice> EngineOptions(const EnglishSession& english) {
    CEngineInterface& engine = english.engine();
    const std::int32_t session = english.session();
    CDynArray<OptionChoice> options;
    const std::int32_t count = engine.OptionCount(session);
    // The array follows the engine's option order, and each element pairs an option's name with
    // the name of its present value.
    for (std::int32_t i = 0; i < count; ++i) {
        options.Add(OptionChoice{WideToDynString(engine.OptionName(session, i)),
                                 WideToDynString(engine.GetOptionValueName(session, i))});
    }
    return options;
}

} // namespace

void ReportOptionReadError(const CDynString& fileName) {
    ReportMessage((CDynString(kReadErrorText) + fileName + "'").GetStr());
}

OptionSet::OptionSet(std::uint8_t kind) : kind_(kind) {
    // Starts with one blank entry, so that a block without a pair count, as a project set writes
    // it, has somewhere to put its values.
    MakeEntries(1);
}

OptionSet::OptionSet(const OptionSet& other) : kind_(kProjectKind) {
    *this = other;
}

OptionSet& OptionSet::operator=(const OptionSet& other) {
    if (this == &other) {
        return *this;
    }
    // Entries and owner are taken over only between sets of the same kind, and the kind itself is
    // never changed by assignment.
    if (kind_ == other.kind_) {
        // On failure the old entries are already gone, so the set is marked as not filled and
        // keeps its former owner.
        if (!MakeEntries(other.entry_count_)) {
            filled_ = false;
            return *this;
        }
        for (std::int16_t k = 0; k < entry_count_; ++k) {
            entries_[k] = other.entries_[k];
        }
        owner_ = other.owner_;
    }
    filled_ = true;
    return *this;
}

OptionSet::~OptionSet() = default;

bool OptionSet::MakeEntries(std::int32_t count) {
    // The old entries are dropped before the new ones are allocated, so after a failure the table
    // is empty and entry_count_ is 0, never a count without entries.
    entries_.reset();
    entry_count_ = 0;
    // A count of zero or less is a valid request for an empty table, not an error.
    if (count <= 0) {
        return true;
    }
    // A count above the limit, such as 40000, skips the allocation and ends in the same error path
    // as a lack of memory. This also keeps the cast to 16 bits below exact.
    if (count <= kMaximumEntries) {
        entries_.reset(new (std::nothrow) PairOptions[static_cast<std::uint32_t>(count)]);
    }
    if (entries_ == nullptr) {
        error_ = 1;
        return false;
    }
    entry_count_ = static_cast<std::int16_t>(count);
    return true;
}

const PairOptions* OptionSet::GetEntry(std::int32_t k) const {
    // Index checks are gathered here and in MutableEntry; both give null outside the table, which
    // the callers take as nothing to do.
    return k >= 0 && k < entry_count_ ? &entries_[k] : nullptr;
}

PairOptions* OptionSet::MutableEntry(std::int32_t k) {
    return k >= 0 && k < entry_count_ ? &entries_[k] : nullptr;
}

PairOptions* OptionSet::CurrentEntry() {
    return MutableEntry(current_entry_);
}

LanguagePairRef OptionSet::GetOwnerPair() const {
    // Returned by value, so with an owner each call duplicates its session, and the duplicate is
    // closed when the result goes away.
    return owner_ != nullptr ? *owner_ : LanguagePairRef();
}

// The index is ignored: here one owner serves all the entries. SyncDictionaryList asks this method
// when it is given no pair.
LanguagePairRef OptionSet::PairOfEntry(std::int32_t) const {
    return GetOwnerPair();
}

CDynString OptionSet::GetEngineName(std::int32_t k) const {
    const PairOptions* entry = GetEntry(k);
    return entry != nullptr ? entry->engine_name : CDynString();
}

CDynString OptionSet::GetEngineVersion(std::int32_t k) const {
    const PairOptions* entry = GetEntry(k);
    return entry != nullptr ? entry->engine_version : CDynString();
}

std::int32_t OptionSet::GetSourceLanguage(std::int32_t k) const {
    const PairOptions* entry = GetEntry(k);
    return entry != nullptr ? entry->source_language : 0;
}

std::int32_t OptionSet::GetTargetLanguage(std::int32_t k) const {
    const PairOptions* entry = GetEntry(k);
    return entry != nullptr ? entry->target_language : 0;
}

CDynString OptionSet::GetOptionName(std::int32_t k, std::int32_t j) const {
    const PairOptions* entry = GetEntry(k);
    return entry != nullptr && j >= 0 ? entry->options.GetAt(static_cast<std::uint32_t>(j)).name
                                      : CDynString();
}

void OptionSet::SetOptionValue(std::int32_t k, std::int32_t j, const CDynString& value) {
    PairOptions* entry = MutableEntry(k);
    // An index past the end is refused here, because SetAtGrow would otherwise lengthen the list.
    if (entry == nullptr || j < 0 || static_cast<std::uint32_t>(j) >= entry->options.GetCount()) {
        return;
    }
    const auto index = static_cast<std::uint32_t>(j);
    // The element is replaced as a whole, so the old name is copied into the new one.
    entry->options.SetAtGrow(index, OptionChoice{entry->options.GetAt(index).name, value});
}

bool OptionSet::GetDictionary(std::int32_t k, std::int32_t j, DictionaryChoice& choice) {
    if (!filled_ || GetEntry(k) == nullptr) {
        return false;
    }
    // Synchronising may drop, add and renumber items, so it has to happen before j is checked
    // against the list.
    SyncDictionaryList(k);
    const PairOptions& entry = entries_[k];
    if (j < 0 || static_cast<std::uint32_t>(j) >= entry.dictionaries.GetCount()) {
        return false;
    }
    choice = entry.dictionaries.GetAt(static_cast<std::uint32_t>(j));
    return true;
}

// Does not synchronise, so j refers to the list as it stands, for instance after DictionaryCountOf
// or GetDictionary.
void OptionSet::SetDictionary(std::int32_t k, std::int32_t j, const DictionaryChoice& choice) {
    PairOptions* entry = filled_ ? MutableEntry(k) : nullptr;
    if (entry != nullptr && j >= 0 &&
        static_cast<std::uint32_t>(j) < entry->dictionaries.GetCount()) {
        entry->dictionaries.SetAtGrow(static_cast<std::uint32_t>(j), choice);
    }
}

// The synchronised flag stays as it is. An item added to an already matched list gets its engine
// number when ApplyEntry clears the flag and matches again.
void OptionSet::AppendDictionary(std::int32_t k, const DictionaryChoice& choice) {
    PairOptions* entry = filled_ ? MutableEntry(k) : nullptr;
    if (entry != nullptr) {
        entry->dictionaries.Add(choice);
    }
}

void OptionSet::RemoveDictionary(std::int32_t k, std::int32_t j) {
    PairOptions* entry = filled_ ? MutableEntry(k) : nullptr;
    if (entry != nullptr && j >= 0) {
        entry->dictionaries.RemoveAt(static_cast<std::uint32_t>(j));
    }
}

std::int32_t OptionSet::DictionaryCountOf(std::int32_t k) {
    // The count covers the engine's dictionaries when a pair is available; without one it is
    // simply the number of stored names.
    SyncDictionaryList(k);
    const PairOptions* entry = GetEntry(k);
    return entry != nullptr ? static_cast<std::int32_t>(entry->dictionaries.GetCount()) : 0;
}

void OptionSet::TruncateDictionaryList(std::int32_t k, std::int32_t n) {
    PairOptions* entry = MutableEntry(k);
    // Removes from the end until n items are left: with five items and n = 2 the last three go. A
    // negative n changes nothing.
    while (entry != nullptr && n >= 0 &&
           entry->dictionaries.GetCount() > static_cast<std::uint32_t>(n)) {
        entry->dictionaries.RemoveAt(entry->dictionaries.GetCount() - 1);
    }
}

// Fills in only the five identity fields; the entry's options and dictionaries stay as they were.
void OptionSet::InitEntryFromPair(std::int32_t k, const LanguagePairRef& pair) {
    PairOptions* entry = MutableEntry(k);
    if (entry == nullptr || pair.IsEmpty()) {
        return;
    }
    const EnglishSession english(pair);
    const PairIdentity identity = IdentityOf(english);
    entry->engine_name = identity.engine_name;
    entry->engine_version = identity.engine_version;
    entry->level = identity.level;
    entry->source_language = identity.source_language;
    entry->target_language = identity.target_language;
}

void OptionSet::TakeEngineOptions(std::int32_t k, const LanguagePairRef& pair) {
    PairOptions* entry = MutableEntry(k);
    if (entry != nullptr && !pair.IsEmpty()) {
        // The temporary session holder lives to the end of this statement, so the names are read
        // in English and the language is restored right after.
        entry->options = EngineOptions(EnglishSession(pair));
    }
}

void OptionSet::TakeDefaultsFrom(const OptionSet& other) {
    // Works in one direction only, from a set of another kind into the first entry of a project
    // set.
    if (kind_ != kProjectKind || other.kind_ == kProjectKind || entry_count_ == 0) {
        return;
    }
    PairOptions& own = entries_[0];
    for (std::int16_t k = 0; k < other.entry_count_; ++k) {
        const PairOptions& entry = other.entries_[k];
        // The level is not compared, so defaults stored under another interface level of the same
        // engine version still apply. The first match wins.
        if (entry.engine_name == own.engine_name && entry.engine_version == own.engine_version &&
            entry.source_language == own.source_language &&
            entry.target_language == own.target_language) {
            own.dictionaries = entry.dictionaries;
            own.options = entry.options;
            // The copied list may carry numbers and a matched state from another session, so it
            // has to be matched again before use.
            own.synchronised = false;
            break;
        }
    }
    filled_ = true;
}

void OptionSet::UpdateEntryFrom(const OptionSet& other) {
    // The counterpart of TakeDefaultsFrom: a set that is not a project set takes over the first
    // entry of a set of another kind.
    if (kind_ == other.kind_ || kind_ == kProjectKind || other.entry_count_ == 0) {
        return;
    }
    const PairOptions& update = other.entries_[0];
    if (entry_count_ == 0) {
        if (MakeEntries(1)) {
            entries_[0] = update;
        }
    } else {
        // Only an existing entry of the same pair is replaced. If there is none and the table is
        // not empty, the update is not added.
        for (std::int16_t k = 0; k < entry_count_; ++k) {
            if (IsSamePair(entries_[k], IdentityOf(update))) {
                entries_[k] = update;
                break;
            }
        }
    }
    filled_ = true;
}

// Not found is reported as entry_count_, one past the last index, and not as -1. Callers must
// compare with the count.
std::int32_t OptionSet::EntryIndexFor(const LanguagePairRef& pair) const {
    if (pair.IsEmpty()) {
        return entry_count_;
    }
    const EnglishSession english(pair);
    const PairIdentity identity = IdentityOf(english);
    for (std::int16_t k = 0; k < entry_count_; ++k) {
        if (IsSamePair(entries_[k], identity)) {
            return k;
        }
    }
    return entry_count_;
}

std::int16_t OptionSet::ApplyToOwner() {
    // Without an owner the result is 0, the same as a successful call, so 0 does not prove that
    // anything was applied.
    return owner_ != nullptr ? ApplyToSession(*owner_) : 0;
}

std::int16_t OptionSet::ApplyMatchingEntry(const LanguagePairRef& pair) {
    const std::int32_t k = EntryIndexFor(pair);
    // The session has its former interface language back by now; ApplyEntry switches it to English
    // again for its own work.
    return k < entry_count_ ? ApplyEntry(pair, k) : 0;
}

// Applies stored options first, then dictionaries, and updates the entry itself on the way, so
// that afterwards it describes what the engine really has. The result is the status of the
// dictionary selection alone.
std::int16_t OptionSet::ApplyEntry(const LanguagePairRef& pair, std::int32_t k) {
    PairOptions* entry = MutableEntry(k);
    if (entry == nullptr || pair.IsEmpty()) {
        return 0;
    }
    const EnglishSession english(pair);
    CEngineInterface& engine = english.engine();
    const std::int32_t session = english.session();

    const std::int32_t option_count = engine.OptionCount(session);
    // Goes by the engine's options, not the stored ones, so a stored name the engine does not have
    // is passed over.
    for (std::int32_t i = 0; i < option_count; ++i) {
        const CDynString name = WideToDynString(engine.OptionName(session, i));
        for (std::uint32_t j = 0; j < entry->options.GetCount(); ++j) {
            const OptionChoice& stored = entry->options.GetAt(j);
            if (stored.name == name) {
                // A value the engine does not offer, perhaps from another engine version, is not
                // sent; the option keeps its present value.
                if (OfferedValue(english, i, stored.value) >= 0) {
                    engine.SetOptionValueName(session, i, DynToWideString(stored.value));
                }
                // The first stored option of this name decides, even if its value was not usable.
                break;
            }
        }
    }
    // Reads everything back: options unknown to the engine disappear from the entry, and options
    // missing from it appear with their current values.
    entry->options = EngineOptions(english);

    // Forces a new match against this very session, since the list may have been matched through
    // another pair before.
    entry->synchronised = false;
    SyncDictionaryList(k, &pair);

    const std::int32_t dictionary_count = engine.DictionaryCount(session);
    CDynPairArray selection = engine.GetDictionarySelection(session);
    // With no selection reported, a full one is built with every dictionary active, to give the
    // steps below a list of the right length.
    if (selection.GetCount() == 0) {
        for (std::int32_t d = 0; d < dictionary_count; ++d) {
            selection.Add(d, 1);
        }
    }
    const std::uint32_t items = entry->dictionaries.GetCount();
    // When the lengths differ, room is made for the stored items at the front, and each dictionary
    // they do not name follows as inactive. If the list names 2 and 0 out of four, the order
    // becomes 2, 0, 1, 3.
    if (items != selection.GetCount()) {
        CDynPairArray ordered;
        for (std::uint32_t j = 0; j < items; ++j) {
            ordered.Add(0, 0);
        }
        for (std::int32_t d = 0; d < dictionary_count; ++d) {
            bool named = false;
            for (std::uint32_t j = 0; j < items && !named; ++j) {
                named = entry->dictionaries.GetAt(j).engine_index == d;
            }
            if (!named) {
                ordered.Add(d, 0);
            }
        }
        selection = ordered;
    }
    // Overwrites the front of the selection, placeholders included, so the order of the stored
    // list becomes the engine's order.
    for (std::uint32_t j = 0; j < items; ++j) {
        const DictionaryChoice& item = entry->dictionaries.GetAt(j);
        selection.SetAtGrow(j, item.engine_index, item.active ? 1 : 0);
    }
    return static_cast<std::int16_t>(engine.SetDictionarySelection(session, selection));
}

// Matches the stored names with the session's dictionaries: unknown and repeated items go, the
// kept ones get their engine number and description, and dictionaries not yet named are added at
// the end. The stored order and active flags of kept items survive.
void OptionSet::SyncDictionaryList(std::int32_t k, const LanguagePairRef* pair) {
    PairOptions* entry = MutableEntry(k);
    if (entry == nullptr || entry->synchronised) {
        return;
    }
    // The set's own pair is fetched only when none was passed, which saves duplicating a session.
    // The local must live as long as the reference below, which may point to it.
    const LanguagePairRef own_pair = pair == nullptr ? PairOfEntry(k) : LanguagePairRef();
    const LanguagePairRef& used = pair != nullptr ? *pair : own_pair;
    // Leaves before the flag is set, so an entry without a pair is matched later, once there is
    // one.
    if (used.IsEmpty()) {
        return;
    }
    entry->synchronised = true;
    CEngineInterface& engine = *used.GetEngine();
    const std::int32_t session = used.GetSession();
    const std::int32_t count = engine.DictionaryCount(session);
    CDynArray<DictionaryChoice>& list = entry->dictionaries;
    if (count <= 0) {
        list.RemoveAll();
        return;
    }
    // The descriptions are collected once, since the loops below look through them again for each
    // item.
    CDynArray<CDictDescriptor> infos;
    for (std::int32_t i = 0; i < count; ++i) {
        infos.Add(engine.GetDictionaryInfo(session, i));
    }
    // Items naming no dictionary of the engine are dropped: a name read
    // from a file is only ever matched, never used to find a file.
    for (std::uint32_t j = list.GetCount(); j-- > 0;) {
        // The walk runs from the end, so removing an item does not move those still to be visited.
        DictionaryChoice item = list.GetAt(j);
        item.engine_index = -1;
        for (std::int32_t i = 0; i < count; ++i) {
            const CDictDescriptor& info = infos.GetAt(static_cast<std::uint32_t>(i));
            // Name and shared flag must both agree; a shared and an unshared dictionary of the
            // same name are kept apart.
            if (info.name == item.name && (info.location != 0) == item.shared) {
                item.engine_index = static_cast<std::int16_t>(i);
                item.description = info.description;
                break;
            }
        }
        if (item.engine_index < 0) {
            list.RemoveAt(j);
        } else {
            list.SetAtGrow(j, item);
        }
    }
    // Of several items for one dictionary the earliest stays: engine numbers 2, 0, 2 become 2, 0.
    // Item 0 has nothing before it, so the loop stops at 1.
    for (std::uint32_t j = list.GetCount(); j-- > 1;) {
        for (std::uint32_t earlier = 0; earlier < j; ++earlier) {
            if (list.GetAt(earlier).engine_index == list.GetAt(j).engine_index) {
                list.RemoveAt(j);
                break;
            }
        }
    }
    while (list.GetCount() > static_cast<std::uint32_t>(count)) {
        list.RemoveAt(list.GetCount() - 1);
    }
    if (list.GetCount() == static_cast<std::uint32_t>(count)) {
        return;
    }
    // The session's own selection is consulted only if this set has a bound owner. Otherwise the
    // missing dictionaries follow in engine order, with the engine's enabled flag.
    const bool has_owner = owner_ != nullptr && !owner_->IsEmpty();
    const CDynPairArray selection =
        has_owner ? engine.GetDictionarySelection(session) : CDynPairArray();
    // Adds missing dictionaries in selection order. With the selection (2,1), (0,0), (1,1) and a
    // list naming only 0, dictionaries 2 and 1 are appended as active, giving 0, 2, 1.
    for (std::int32_t p = 0; p < count; ++p) {
        const bool listed = static_cast<std::uint32_t>(p) < selection.GetCount();
        const std::int32_t t = listed ? selection.GetAt(static_cast<std::uint32_t>(p)).first : p;
        // A number outside the engine's range has no description to read below, so it is skipped.
        if (t < 0 || t >= count) {
            continue;
        }
        bool named = false;
        // Searches the growing list, so a dictionary the selection names twice is still added
        // once.
        for (std::uint32_t j = 0; j < list.GetCount() && !named; ++j) {
            named = list.GetAt(j).engine_index == t;
        }
        if (named) {
            continue;
        }
        const CDictDescriptor& info = infos.GetAt(static_cast<std::uint32_t>(t));
        DictionaryChoice item;
        item.name = info.name;
        item.description = info.description;
        item.shared = info.location != 0;
        // The active state comes from the same source as the position: from the selection where it
        // has an element p, else from the dictionary's description.
        item.active =
            listed ? selection.GetAt(static_cast<std::uint32_t>(p)).second != 0 : info.enabled != 0;
        item.engine_index = static_cast<std::int16_t>(t);
        list.Add(item);
    }
}

void OptionSet::AppendOptionToFirst(const char* name, const char* value) {
    // An earlier failure or an empty table may have left no entry, so one is made on demand; if
    // that fails the option is dropped.
    if (entry_count_ == 0 && !MakeEntries(1)) {
        return;
    }
    entries_[0].options.Add(OptionChoice{name, value});
}

// Turns keywords of the older format into named options of the first entry, using the English
// names that ApplyEntry later compares with the engine's.
void OptionSet::ParseKeyword(std::int32_t kind, std::int32_t value) {
    switch (kind) {
    case kKeyAddress: {
        // The order is fixed by the keyword's number, which must lie between 0 and 3: 2 stands for
        // "Formal Plural".
        static constexpr const char* kAddress[] = {"Formal", "Familiar", "Formal Plural",
                                                   "Familiar Plural"};
        AppendOptionToFirst("Address", kAddress[value]);
        break;
    }
    case kKeyAuthorGender:
        AppendOptionToFirst("Author Gender", value == 0 ? "Masculine" : "Feminine");
        break;
    case kKeyEnglishVariant:
        // The variant itself is not stored; the keyword only makes sure that there is an entry.
        if (entry_count_ == 0) {
            MakeEntries(1);
        }
        break;
    default:
        // The other older keywords are accepted and ignored.
        break;
    }
}

// Settings lines have no effect in this class.
void OptionSet::ParseSetting(const ConfigKeyMatch&) {}

void OptionSet::ParseLine(const CDynString& line) {
    const ConfigKeyMatch match = MatchConfigKey(line);
    if (match.kind < 0) {
        return;
    }
    // The routing rests on the order of the key kinds: older keywords up to kKeyCache, block
    // values next, settings from kFirstSettingsKey on. A new kind must be placed in the right
    // range.
    if (match.kind <= kKeyCache) {
        ParseKeyword(match.kind, match.value);
    } else if (match.kind >= kFirstSettingsKey) {
        // Settings found in a project block are skipped.
        if (kind_ != kProjectKind) {
            ParseSetting(match);
        }
    } else {
        ParseValue(match);
    }
}

void OptionSet::ParseValue(const ConfigKeyMatch& line) {
    const CDynString& value = line.text;
    if (line.kind == kKeyPairCount) {
        // The count replaces the whole table and so has to come before the first engine name.
        // Zero, negative or non-numeric text that converts to 0 keeps the present entries.
        if (value.ToInt() > 0) {
            MakeEntries(value.ToInt());
        }
        return;
    }
    // An engine name opens the next entry, starting from -1. The index may come to rest at
    // entry_count_, where CurrentEntry gives null: with a count of 2, the lines of a third pair
    // are ignored.
    if (line.kind == kKeyEngineName && current_entry_ < entry_count_) {
        ++current_entry_;
    }
    PairOptions* entry = CurrentEntry();
    if (entry == nullptr) {
        return;
    }
    switch (line.kind) {
    case kKeyEngineName:
        entry->engine_name = value;
        break;
    case kKeyEngineVersion:
        entry->engine_version = value;
        break;
    case kKeyLevel:
        entry->level = value.ToInt();
        break;
    case kKeySourceLanguage:
        entry->source_language = value.ToInt();
        break;
    case kKeyTargetLanguage:
        entry->target_language = value.ToInt();
        break;
    case kKeyDictionary: {
        DictionaryChoice choice;
        choice.name = value;
        // Undoes the sum made by DictionaryKey: the remainder holds the active flag, and reaching
        // kDictionaryShared marks the item as shared. The engine number is left for
        // SyncDictionaryList.
        choice.active = (line.value % kDictionaryShared) == kDictionaryActive;
        choice.shared = line.value >= kDictionaryShared;
        entry->dictionaries.Add(choice);
        break;
    }
    case kKeyOptionName:
        // The value is still empty; the option value line that follows fills it in.
        entry->options.Add(OptionChoice{value, CDynString()});
        break;
    case kKeyOptionValue:
        // A value belongs to the option named last; one that comes before any name is ignored.
        if (entry->options.GetCount() > 0) {
            const std::uint32_t last = entry->options.GetCount() - 1;
            entry->options.SetAtGrow(last, OptionChoice{entry->options.GetAt(last).name, value});
        }
        break;
    default:
        // The counts only announce the lines that follow.
        break;
    }
}

// Returns 0 both for a block read to its end and for text that is no option block; only filled_,
// set at the closing brace, tells that a block was taken in. A non-zero result means the file
// failed or ended too soon, and has already been reported.
std::int32_t OptionSet::Read(CBufferedFile& file) {
    CDynString line;
    file.ReadLine(line);
    if (file.GetError() != FILE_OK) {
        ReportOptionReadError(file.GetFileName());
        return kOptionReadErrorMessage;
    }
    CDynString unscrambled = line;
    // The first line decides for the whole block: if its complement is the marker, the following
    // lines are unscrambled too, else they are read as plain text.
    ComplementChars(unscrambled);
    const bool scrambled = unscrambled == CDynString(kMarker);
    if (scrambled) {
        line = unscrambled;
    }
    if (line != CDynString(kMarker) && line != CDynString(kOlderMarker)) {
        return 0;
    }
    const auto next_line = [&](CDynString& text) {
        text.Empty();
        file.ReadLine(text);
        // An empty line counts as the end only at the end of the file; within a block it is passed
        // on like any other.
        if (file.GetError() != FILE_OK || (text.GetLength() == 0 && file.IsEOF())) {
            return false;
        }
        if (scrambled) {
            // The reverse of ScrambledLine: the escape sequences can be recognised only after the
            // complement is undone.
            ComplementChars(text);
            text = UnescapeLineBytes(text);
        }
        StripBlanks(text);
        return true;
    };
    bool read = next_line(line);
    if (read && !EndsWithChar(line, '{')) {
        return 0;
    }
    // Reset for each block, so the first engine name moves to entry 0 again.
    current_entry_ = -1;
    while (read) {
        read = next_line(line);
        if (read) {
            ParseLine(line);
            if (EndsWithChar(line, '}')) {
                filled_ = true;
                return 0;
            }
        }
    }
    // Reached when the lines run out before a closing brace. Entries parsed so far stay in the
    // table.
    ReportOptionReadError(file.GetFileName());
    return kOptionReadErrorMessage;
}

bool OptionSet::Write(CBufferedFile& file) const {
    BlockWriter writer(file);
    writer.Line(kMarker);
    writer.Line("{");
    // A project set with a bound owner writes what the engine has at this moment, not its stored
    // entry.
    if (kind_ == kProjectKind && owner_ != nullptr && !owner_->IsEmpty()) {
        WriteOwnerState(file);
    } else {
        // A project block carries no count, because the reader already has one entry for it. For
        // other kinds the count must precede the entries, as the reader allocates by it.
        if (kind_ != kProjectKind) {
            writer.Number(kKeyPairCount, entry_count_);
        }
        for (std::int16_t k = 0; k < entry_count_; ++k) {
            const PairOptions& entry = entries_[k];
            // The engine name has to be the first line of an entry, because it is what moves the
            // reader on to the next one.
            writer.Text(kKeyEngineName, entry.engine_name);
            writer.Text(kKeyEngineVersion, entry.engine_version);
            writer.Number(kKeyLevel, entry.level);
            writer.Number(kKeySourceLanguage, entry.source_language);
            writer.Number(kKeyTargetLanguage, entry.target_language);
            writer.Number(kKeyDictionaryCount,
                          static_cast<std::int32_t>(entry.dictionaries.GetCount()));
            for (std::uint32_t j = 0; j < entry.dictionaries.GetCount(); ++j) {
                const DictionaryChoice& choice = entry.dictionaries.GetAt(j);
                writer.Dictionary(choice.shared, choice.active, choice.name);
            }
            writer.Number(kKeyOptionCount, static_cast<std::int32_t>(entry.options.GetCount()));
            for (std::uint32_t j = 0; j < entry.options.GetCount(); ++j) {
                // Name and value go out as adjacent lines, name first, since the reader gives a
                // value to the last name it saw.
                writer.Text(kKeyOptionName, entry.options.GetAt(j).name);
                writer.Text(kKeyOptionValue, entry.options.GetAt(j).value);
            }
        }
    }
    writer.Line("}");
    return file.GetError() == FILE_OK;
}

// Writes the same sequence of lines as a stored entry, filled from the live session. The caller
// must have checked that the owner is bound.
void OptionSet::WriteOwnerState(CBufferedFile& file) const {
    BlockWriter writer(file);
    // Held until the end of the method, so that all option names and values below are written in
    // English whatever language the session shows.
    const EnglishSession english(*owner_);
    CEngineInterface& engine = english.engine();
    const std::int32_t session = english.session();
    const PairIdentity identity = IdentityOf(english);
    writer.Text(kKeyEngineName, identity.engine_name);
    writer.Text(kKeyEngineVersion, identity.engine_version);
    writer.Number(kKeyLevel, identity.level);
    writer.Number(kKeySourceLanguage, identity.source_language);
    writer.Number(kKeyTargetLanguage, identity.target_language);
    // A set without entries still names its pair, but writes both lists as empty.
    if (entries_ == nullptr) {
        writer.Number(kKeyDictionaryCount, 0);
        writer.Number(kKeyOptionCount, 0);
    } else {
        const std::int32_t dictionaries = engine.DictionaryCount(session);
        writer.Number(kKeyDictionaryCount, dictionaries);
        // Dictionaries are written in engine order with the engine's enabled flag; the order of
        // the stored list plays no part here.
        for (std::int32_t k = 0; k < dictionaries; ++k) {
            const CDictDescriptor info = engine.GetDictionaryInfo(session, k);
            writer.Dictionary(info.location != 0, info.enabled != 0, info.name);
        }
        const std::int32_t options = engine.OptionCount(session);
        writer.Number(kKeyOptionCount, options);
        for (std::int32_t k = 0; k < options; ++k) {
            writer.Text(kKeyOptionName, WideToDynString(engine.OptionName(session, k)));
            writer.Text(kKeyOptionValue, WideToDynString(engine.GetOptionValueName(session, k)));
        }
    }
}

// Creates the dictionary for the pair's direction and then, if the engine has it, for the opposite
// one. Gives -1 without an engine, otherwise the status of the last creation tried.
std::int16_t OptionSet::CreateDictionary(const LanguagePairRef& pair, const CDynString& name,
                                         bool shared, const CDynString& description) {
    CEngineInterface* engine = pair.GetEngine();
    if (engine == nullptr) {
        return -1;
    }
    const CWideString wideName = DynToWideString(name);
    const CWideString wideDescription = DynToWideString(description);
    const std::int32_t flag = shared ? 1 : 0;
    std::int32_t status =
        engine->CreateDictionary(pair.GetSession(), wideName, flag, wideDescription);
    if (status == 0) {
        // The reverse direction is opened on a copy: the caller's reference
        // keeps its own direction.
        LanguagePairRef reversed(pair);
        // A pair without an opposite direction is no error: the status stays 0. If the second
        // creation fails, its status is returned and the first dictionary remains.
        if (reversed.ReverseDirection()) {
            status =
                engine->CreateDictionary(reversed.GetSession(), wideName, flag, wideDescription);
        }
    }
    return static_cast<std::int16_t>(status);
}
