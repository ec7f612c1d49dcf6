#include "documents/services/option_set.h"

#include <new>

#include "core/buffered_file.h"
#include "core/message_hook.h"
#include "core/value_records.h"
#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"

namespace {

constexpr char kMarker[] = "OPTION_USER200";
constexpr char kOlderMarker[] = "OPTION_USER100";
constexpr char kReadErrorText[] = "Error al leer el archivo Opciones";
// The engine's names are stored in English.
constexpr std::int32_t kEnglishInterface = 9;
// Entry counts and positions are 16-bit.
constexpr std::int32_t kMaximumEntries = 0x7fff;

// The value keys of a block, in the order they are tried.
enum ValueKey : int {
    kPairCount,
    kEngineName,
    kEngineVersion,
    kLevel,
    kSourceLanguage,
    kTargetLanguage,
    kDictionaryCount,
    kSharedActive,
    kSharedInactive,
    kLocalActive,
    kLocalInactive,
    kOptionCount,
    kOptionName,
    kOptionValue,
    kValueKeyCount,
};

constexpr const char* kValueKeys[kValueKeyCount] = {
    "LP_CNT:",         "ENG_NAME:", "ENG_VER:",     "API:",           "SRC_LANG:",
    "DEST_LANG:",      "DICT_CNT:", "DICT_SH_ACT:", "DICT_SH_INACT:", "DICT_LOC_ACT:",
    "DICT_LOC_INACT:", "OPT_CNT:",  "OPT_NAME:",    "OPT_VAL:",
};

// The dictionary key of a choice by its shared and active flags.
const char* DictionaryKey(bool shared, bool active) {
    if (shared) {
        return active ? kValueKeys[kSharedActive] : kValueKeys[kSharedInactive];
    }
    return active ? kValueKeys[kLocalActive] : kValueKeys[kLocalInactive];
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

void StripBlanks(CDynString& text) {
    std::uint32_t end = text.GetLength();
    while (end > 0 && IsBlank(text.CharAt(end - 1))) {
        --end;
    }
    std::uint32_t start = 0;
    while (start < end && IsBlank(text.CharAt(start))) {
        ++start;
    }
    text = text.Mid(start, end - start);
}

bool EndsWithChar(const CDynString& text, char c) {
    return text.GetLength() > 0 && text.CharAt(text.GetLength() - 1) == c;
}

bool StartsWithText(const CDynString& text, const char* prefix) {
    const CDynString wanted(prefix);
    return text.GetLength() >= wanted.GetLength() && text.Mid(0, wanted.GetLength()) == wanted;
}

// Writes the lines of one block, each scrambled.
class BlockWriter {
public:
    explicit BlockWriter(CBufferedFile& file) : file_(file) {}

    void Line(const CDynString& text) {
        CDynString scrambled = text;
        ComplementChars(scrambled);
        file_.WriteLine(scrambled);
    }
    void Number(ValueKey key, std::int32_t value) {
        Line(CDynString(kValueKeys[key]) + CDynString::FromLong(value, 0, 0, ' '));
    }
    void Text(const char* key, const CDynString& value) { Line(CDynString(key) + value); }

private:
    CBufferedFile& file_;
};

} // namespace

void ComplementChars(CDynString& line) {
    for (std::uint32_t i = 0; i < line.GetLength(); ++i) {
        line.SetAt(i, static_cast<char>(~static_cast<unsigned char>(line.CharAt(i))));
    }
}

OptionSet::OptionSet(std::uint8_t kind) : kind_(kind) {
    MakeEntries(1);
}

OptionSet::OptionSet(const OptionSet& other) : kind_(kProjectKind) {
    *this = other;
}

OptionSet& OptionSet::operator=(const OptionSet& other) {
    if (this == &other) {
        return *this;
    }
    if (kind_ == other.kind_) {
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
    entries_.reset();
    entry_count_ = 0;
    if (count <= 0) {
        return true;
    }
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
    return k >= 0 && k < entry_count_ ? &entries_[k] : nullptr;
}

PairOptions* OptionSet::CurrentEntry() {
    return current_entry_ >= 0 && current_entry_ < entry_count_ ? &entries_[current_entry_]
                                                                : nullptr;
}

LanguagePairRef OptionSet::GetOwnerPair() const {
    return owner_ != nullptr ? *owner_ : LanguagePairRef();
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

void OptionSet::AppendOptionToFirst(const char* name, const char* value) {
    if (entry_count_ == 0 && !MakeEntries(1)) {
        return;
    }
    entries_[0].options.Add(OptionChoice{name, value});
}

bool OptionSet::ParseKeyword(const CDynString& line) {
    struct Keyword {
        const char* word;
        const char* option;
        const char* value;
    };
    static constexpr Keyword kKeywords[] = {
        {"FAM", "Address", "Familiar"},
        {"FOR", "Address", "Formal"},
        {"FAM-PL", "Address", "Familiar Plural"},
        {"FOR-PL", "Address", "Formal Plural"},
        {"MASC", "Author Gender", "Masculine"},
        {"MAL", "Author Gender", "Masculine"},
        {"FEM", "Author Gender", "Feminine"},
        {"BRIT", nullptr, nullptr},
        {"AMER", nullptr, nullptr},
    };
    for (const Keyword& keyword : kKeywords) {
        if (line == CDynString(keyword.word)) {
            if (keyword.option != nullptr) {
                AppendOptionToFirst(keyword.option, keyword.value);
            } else if (entry_count_ == 0) {
                MakeEntries(1);
            }
            return true;
        }
    }
    return false;
}

void OptionSet::ParseLine(const CDynString& line) {
    if (ParseKeyword(line)) {
        return;
    }
    int key = 0;
    while (key < kValueKeyCount && !StartsWithText(line, kValueKeys[key])) {
        ++key;
    }
    const std::uint32_t key_length =
        key < kValueKeyCount ? CDynString(kValueKeys[key]).GetLength() : 0;
    if (key == kValueKeyCount || line.GetLength() <= key_length) {
        return;
    }
    const CDynString value = line.Mid(key_length, line.GetLength() - key_length);
    if (key == kPairCount) {
        if (value.ToInt() > 0) {
            MakeEntries(value.ToInt());
        }
        return;
    }
    if (key == kEngineName && current_entry_ < entry_count_) {
        ++current_entry_;
    }
    PairOptions* entry = CurrentEntry();
    if (entry == nullptr) {
        return;
    }
    switch (key) {
    case kEngineName:
        entry->engine_name = value;
        break;
    case kEngineVersion:
        entry->engine_version = value;
        break;
    case kLevel:
        entry->level = value.ToInt();
        break;
    case kSourceLanguage:
        entry->source_language = value.ToInt();
        break;
    case kTargetLanguage:
        entry->target_language = value.ToInt();
        break;
    case kSharedActive:
    case kSharedInactive:
    case kLocalActive:
    case kLocalInactive: {
        DictionaryChoice choice;
        choice.name = value;
        choice.active = key == kSharedActive || key == kLocalActive;
        choice.shared = key == kSharedActive || key == kSharedInactive;
        entry->dictionaries.Add(choice);
        break;
    }
    case kOptionName:
        entry->options.Add(OptionChoice{value, CDynString()});
        break;
    case kOptionValue:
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

std::int32_t OptionSet::Read(CBufferedFile& file) {
    CDynString line;
    file.ReadLine(line);
    if (file.GetError() != FILE_OK) {
        ReportMessage((CDynString(kReadErrorText) + file.GetFileName() + "'").GetStr());
        return kOptionReadErrorMessage;
    }
    CDynString unscrambled = line;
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
        if (file.GetError() != FILE_OK || (text.GetLength() == 0 && file.IsEOF())) {
            return false;
        }
        if (scrambled) {
            ComplementChars(text);
        }
        StripBlanks(text);
        return true;
    };
    bool read = next_line(line);
    if (read && !EndsWithChar(line, '{')) {
        return 0;
    }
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
    ReportMessage((CDynString(kReadErrorText) + file.GetFileName() + "'").GetStr());
    return kOptionReadErrorMessage;
}

bool OptionSet::Write(CBufferedFile& file) const {
    BlockWriter writer(file);
    writer.Line(kMarker);
    writer.Line("{");
    if (kind_ == kProjectKind && owner_ != nullptr && !owner_->IsEmpty()) {
        WriteOwnerState(file);
    } else {
        if (kind_ != kProjectKind) {
            writer.Number(kPairCount, entry_count_);
        }
        for (std::int16_t k = 0; k < entry_count_; ++k) {
            const PairOptions& entry = entries_[k];
            writer.Text(kValueKeys[kEngineName], entry.engine_name);
            writer.Text(kValueKeys[kEngineVersion], entry.engine_version);
            writer.Number(kLevel, entry.level);
            writer.Number(kSourceLanguage, entry.source_language);
            writer.Number(kTargetLanguage, entry.target_language);
            writer.Number(kDictionaryCount,
                          static_cast<std::int32_t>(entry.dictionaries.GetCount()));
            for (std::uint32_t j = 0; j < entry.dictionaries.GetCount(); ++j) {
                const DictionaryChoice& choice = entry.dictionaries.GetAt(j);
                writer.Text(DictionaryKey(choice.shared, choice.active), choice.name);
            }
            writer.Number(kOptionCount, static_cast<std::int32_t>(entry.options.GetCount()));
            for (std::uint32_t j = 0; j < entry.options.GetCount(); ++j) {
                writer.Text(kValueKeys[kOptionName], entry.options.GetAt(j).name);
                writer.Text(kValueKeys[kOptionValue], entry.options.GetAt(j).value);
            }
        }
    }
    writer.Line("}");
    return file.GetError() == FILE_OK;
}

void OptionSet::WriteOwnerState(CBufferedFile& file) const {
    BlockWriter writer(file);
    CEngineInterface& engine = *owner_->GetEngine();
    const std::int32_t session = owner_->GetSession();
    const std::int32_t interface_language = engine.GetInterfaceLang(session);
    engine.SetInterfaceLang(session, kEnglishInterface);
    writer.Text(kValueKeys[kEngineName], WideToDynString(engine.Name(kEnglishInterface)));
    writer.Text(kValueKeys[kEngineVersion], WideToDynString(engine.Version()));
    writer.Number(kLevel, engine.APILevel());
    writer.Number(kSourceLanguage, engine.SessionSourceLang(session));
    writer.Number(kTargetLanguage, engine.SessionTargetLang(session));
    if (entries_ == nullptr) {
        writer.Number(kDictionaryCount, 0);
        writer.Number(kOptionCount, 0);
    } else {
        const std::int32_t dictionaries = engine.DictionaryCount(session);
        writer.Number(kDictionaryCount, dictionaries);
        for (std::int32_t k = 0; k < dictionaries; ++k) {
            const CDictDescriptor info = engine.GetDictionaryInfo(session, k);
            writer.Text(DictionaryKey(info.location != 0, info.enabled != 0), info.name);
        }
        const std::int32_t options = engine.OptionCount(session);
        writer.Number(kOptionCount, options);
        for (std::int32_t k = 0; k < options; ++k) {
            writer.Text(kValueKeys[kOptionName], WideToDynString(engine.OptionName(session, k)));
            writer.Text(kValueKeys[kOptionValue],
                        WideToDynString(engine.GetOptionValueName(session, k)));
        }
    }
    engine.SetInterfaceLang(session, interface_language);
}
