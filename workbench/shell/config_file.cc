/*
 * Reads, holds and writes the workbench settings as lines of key and value after an option block.
 * Load takes the block, then the settings lines, and last fits the option entries to the session's
 * installed pairs; Save writes the same parts in the same order. After Load, entry k belongs to
 * the session's pair k, which PairOfEntry relies on. The recent files are held newest first
 * without gaps, and the file lists them in reverse so that reading restores the order.
 */
#include "workbench/shell/config_file.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "core/wide_string.h"
#include "platform/file_system.h"
#include "platform/temp_file.h"
#include "platform/ui/resource.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/sv_strings.h"
#include "workbench/shell/translation_session.h"

namespace {

// Engine names are compared in English.
constexpr std::int32_t kEnglishInterface = 9;

// The key of each window kind's size, in the order of the file.
constexpr ConfigKeyKind kSizeKeys[ConfigFile::kWindowKindCount] = {
    kKeyInflectionWindowSize, kKeyDictionaryWindowSize, kKeyConversionWindowSize,
    kKeyRuleWindowSize,       kKeyProjectWindowSize,    kKeyApplicationWindowSize,
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A signed 16-bit number: blanks skipped, an optional sign, then digits up
// to any other character; 0 when no digit comes first.
std::int16_t SizePart(const CDynString& text) {
    std::uint32_t i = 0;
    while (i < text.GetLength() && IsBlank(text.CharAt(i))) {
        ++i;
    }
    const bool negative = text.CharAt(i) == '-';
    if (text.CharAt(i) == '-' || text.CharAt(i) == '+') {
        ++i;
    }
    std::int32_t value = 0;
    for (; i < text.GetLength() && text.CharAt(i) >= '0' && text.CharAt(i) <= '9'; ++i) {
        // Masking at each digit makes long input wrap instead of overflowing the 32-bit value:
        // 70000 becomes 4464, and 65535 ends as -1 after the cast.
        value = (value * 10 + (text.CharAt(i) - '0')) & 0xFFFF;
    }
    return static_cast<std::int16_t>(negative ? -value : value);
}

// "width" "x" "height"; without "x" all of it is the width.
svl::Size ParseSize(const CDynString& value) {
    std::uint16_t x = 0;
    if (!value.FindChar('x', x, CDynString::kExact, 0)) {
        return {SizePart(value), 0};
    }
    // In "640x480" the x is at 3, so the parts are Mid(0, 3) and Mid(4, 3).
    return {SizePart(value.Mid(0, x)), SizePart(value.Mid(x + 1u, value.GetLength() - x - 1u))};
}

CDynString SizeText(const svl::Size& size) {
    return CDynString::FromLong(size.width, 0, 0, ' ') + "x" +
           CDynString::FromLong(size.height, 0, 0, ' ');
}

// Compares the text alone, so two spellings of one file differ; AddRecentFile and RemoveRecentFile
// make the path absolute first.
bool SamePath(const CDynString& a, const CDynString& b) {
    return a.Upper() == b.Upper();
}

} // namespace

ConfigFile::ConfigFile(CDynString fileName, CDynString fallbackName, TranslationSession* session)
    : OptionSet(kApplicationKind), file_name_(std::move(fileName)),
      fallback_name_(std::move(fallbackName)), session_(session) {}

ConfigFile::ConfigFile() : OptionSet(kApplicationKind) {}

void ConfigFile::Load() {
    std::unique_ptr<CBufferedFile> file;
    if (file_name_.GetLength() != 0) {
        file = OpenBufferedRead(AREA_AS_GIVEN, file_name_, 't');
    }
    if (file == nullptr && fallback_name_.GetLength() != 0) {
        file = OpenBufferedRead(AREA_AS_GIVEN, fallback_name_, 't');
    }
    if (file != nullptr) {
        Read(*file);
        ReadSettings(*file);
    }
    // Runs even when no file was opened, so that installed pairs still get entries, then with the
    // engine's defaults.
    RebuildEntries();
}

// Stops at the first blank line or read error; settings taken before an error stay in force.
void ConfigFile::ReadSettings(CBufferedFile& file) {
    for (;;) {
        CDynString raw;
        file.ReadLine(raw);
        if (file.GetError() != FILE_OK) {
            ReportOptionReadError(file.GetFileName());
            return;
        }
        CDynString plain = raw;
        StripBlanks(plain);
        if (plain.GetLength() == 0) {
            return;
        }
        // A line whose key is recognised as it stands is plain text; any other is taken as
        // scrambled. The test is made for each line, so one file may mix both.
        if (MatchConfigKey(plain).kind >= 0) {
            ParseLine(plain);
            continue;
        }
        // Blanks are stripped after unscrambling: a blank of the file may be
        // a character of the value.
        CDynString unscrambled = raw;
        ComplementChars(unscrambled);
        unscrambled = UnescapeLineBytes(unscrambled);
        StripBlanks(unscrambled);
        ParseLine(unscrambled);
    }
}

void ConfigFile::ParseSetting(const ConfigKeyMatch& line) {
    switch (line.kind) {
    case kKeyDetail:
        detail_ = line.text.ToInt() != 0;
        break;
    case kKeyBell:
        bell_ = line.text.ToInt() != 0;
        break;
    case kKeyInitials:
        SetInitials(line.text);
        break;
    case kKeyRecentFile:
        // Passing true holds back the save, which in the middle of loading would write half-read
        // settings. Each path goes on top of those before it, so the last line, the newest, ends
        // in slot 0.
        AddRecentFile(line.text, true);
        break;
    case kKeyCommandLine:
        command_line_ = line.text;
        break;
    case kKeyFullScreenSize:
        full_screen_ = ParseSize(line.text);
        break;
    default:
        // kSizeKeys is indexed by WindowKind, so the loop turns a key back into its window; a key
        // of no window changes nothing.
        for (std::int32_t kind = 0; kind < kWindowKindCount; ++kind) {
            if (kSizeKeys[kind] == line.kind) {
                sizes_[static_cast<std::size_t>(kind)] = ParseSize(line.text);
            }
        }
        break;
    }
}

// Builds the new list aside and matches it with the entries just read, because MakeEntries
// replaces them. Without a session the entries stay as read.
void ConfigFile::RebuildEntries() {
    if (session_ == nullptr) {
        return;
    }
    const std::int32_t interface_language = session_->GetInterfaceLang();
    session_->SetInterfaceLang(kEnglishInterface);
    const std::int32_t count = session_->CountAllLanguagePairs();
    std::vector<PairOptions> fresh(static_cast<std::size_t>(count > 0 ? count : 0));
    std::vector<bool> stored(fresh.size(), false);
    for (std::int32_t i = 0; i < count; ++i) {
        PairOptions& entry = fresh[static_cast<std::size_t>(i)];
        entry.engine_name = WideToDynString(session_->GetPairEngineName(i));
        entry.engine_version = WideToDynString(session_->GetPairEngineVersion(i));
        entry.level = session_->GetPairEngineLevel(i);
        entry.source_language = session_->GetPairSource(i);
        entry.target_language = session_->GetPairTarget(i);
        for (std::int16_t k = 0; k < GetEntryCount(); ++k) {
            const PairOptions& read = *GetEntry(k);
            // All five fields must agree: an engine of another version or level counts as a
            // different pair and does not inherit the stored options. The first match wins.
            if (read.engine_name == entry.engine_name &&
                read.engine_version == entry.engine_version && read.level == entry.level &&
                read.source_language == entry.source_language &&
                read.target_language == entry.target_language) {
                entry.dictionaries = read.dictionaries;
                entry.options = read.options;
                stored[static_cast<std::size_t>(i)] = true;
                break;
            }
        }
    }
    if (MakeEntries(count)) {
        for (std::int32_t i = 0; i < count; ++i) {
            *MutableEntry(i) = fresh[static_cast<std::size_t>(i)];
            // Pairs without a stored entry take the engine's options and dictionaries; matched
            // pairs are left out so that the stored choices stay.
            if (!stored[static_cast<std::size_t>(i)]) {
                const LanguagePairRef pair = session_->GetLanguagePair(i);
                TakeEngineOptions(i, pair);
                SyncDictionaryList(i, &pair);
            }
        }
    }
    // Reached also when MakeEntries fails, so the session gets back the language it had.
    session_->SetInterfaceLang(interface_language);
    SetFilled(true);
}

LanguagePairRef ConfigFile::PairOfEntry(std::int32_t k) const {
    return session_ != nullptr ? session_->GetLanguagePair(k) : LanguagePairRef();
}

// Writes to a new file beside the target and renames it over at the end, so the old settings
// survive a failure at an earlier step. An empty file name gets no temporary file and so counts as
// a failed save.
bool ConfigFile::Save() {
    const std::string target = file_name_.GetStr();
    const std::string beside = target.empty() ? std::string() : platform::CreateFileBeside(target);
    std::unique_ptr<CBufferedFile> file;
    if (!beside.empty()) {
        file = OpenBufferedWrite(AREA_AS_GIVEN, CDynString(beside.c_str()), 't');
    }
    bool saved = false;
    if (file != nullptr) {
        const bool written = WriteLines(*file);
        file->Close();
        // Checked after Close, because buffered text may reach the disk, and fail, as late as
        // that.
        saved = written && file->GetError() == FILE_OK;
        file.reset();
        saved = saved && platform::ReplaceFileName(beside, target);
    }
    if (!saved) {
        if (!beside.empty()) {
            platform::DeleteFileName(beside);
        }
        // The flag is not cleared again, so repeated saves, such as one for each new recent file,
        // do not bring up the message each time.
        if (!save_failure_shown_) {
            save_failure_shown_ = true;
            const CDynString text(svl::GetResMgr().GetString(kConfigSaveFailedString).GetBuffer());
            ShowMessageBox(kErrorBox, ReplaceMarker(text, '%', file_name_));
        }
    }
    return saved;
}

bool ConfigFile::WriteLines(CBufferedFile& file) const {
    if (!Write(file)) {
        return false;
    }
    const auto line = [&](ConfigKeyKind key, const CDynString& value) {
        file.WriteLine(ScrambledLine(ConfigKeyText(key, 0) + value));
    };
    line(kKeyInitials, initials_);
    line(kKeyBell, bell_ ? "1" : "0");
    line(kKeyDetail, detail_ ? "1" : "0");
    for (std::int32_t kind = 0; kind < kWindowKindCount; ++kind) {
        line(kSizeKeys[kind], SizeText(sizes_[static_cast<std::size_t>(kind)]));
    }
    line(kKeyFullScreenSize, SizeText(full_screen_));
    if (command_line_.GetLength() != 0) {
        line(kKeyCommandLine, command_line_);
    }
    // Slots a, b, c are written c, b, a; reading puts each on top and gives a, b, c again.
    for (std::int32_t slot = kRecentFileCount - 1; slot >= 0; --slot) {
        if (recent_[static_cast<std::size_t>(slot)].GetLength() != 0) {
            line(kKeyRecentFile, recent_[static_cast<std::size_t>(slot)]);
        }
    }
    return file.GetError() == FILE_OK;
}

// Saving has to come first, since the steps after it empty parts that Save writes.
void ConfigFile::Close() {
    Save();
    command_line_.Empty();
    for (CDynString& path : recent_) {
        path.Empty();
    }
    MakeEntries(0);
}

ConfigFile& ConfigFile::operator=(const ConfigFile& other) {
    if (this == &other) {
        return *this;
    }
    OptionSet::operator=(other);
    // Going from the oldest up leaves the other's newest on top: a, b put onto c gives a, b, c.
    for (std::int32_t slot = kRecentFileCount - 1; slot >= 0; --slot) {
        PutRecentFile(other.recent_[static_cast<std::size_t>(slot)]);
    }
    bell_ = other.bell_;
    initials_ = other.initials_;
    detail_ = other.detail_;
    sizes_ = other.sizes_;
    command_line_ = other.command_line_;
    return *this;
}

// The slot to overwrite is the one already holding the path, else the last. With a, b, c, d, e
// held, adding c gives c, a, b, d, e, and adding f gives f, a, b, c, d.
bool ConfigFile::PutRecentFile(const CDynString& path) {
    if (path.GetLength() == 0 || SamePath(recent_[0], path)) {
        return false;
    }
    std::size_t from = kRecentFileCount - 1;
    for (std::size_t i = 1; i < recent_.size(); ++i) {
        if (SamePath(recent_[i], path)) {
            from = i;
            break;
        }
    }
    for (std::size_t i = from; i > 0; --i) {
        recent_[i] = recent_[i - 1];
    }
    recent_[0] = path;
    return true;
}

void ConfigFile::AddRecentFile(const CDynString& path, bool noSave) {
    if (path.GetLength() == 0) {
        return;
    }
    // The add stands first in the condition: with noSave tested first, the list would not change
    // while loading.
    if (PutRecentFile(path.GetFullPath()) && !noSave) {
        Save();
    }
}

void ConfigFile::RemoveRecentFile(const CDynString& path) {
    if (path.GetLength() == 0) {
        return;
    }
    const CDynString full = path.GetFullPath();
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        if (SamePath(recent_[i], full)) {
            // Closes the gap, so taking b from a, b, c leaves a, c; the last slot is then emptied,
            // as its path has moved up or was the one removed.
            for (std::size_t j = i; j + 1 < recent_.size(); ++j) {
                recent_[j] = recent_[j + 1];
            }
            recent_.back().Empty();
            break;
        }
    }
    Save();
}

CDynString ConfigFile::GetRecentFile(std::int32_t index) const {
    return index >= 0 && index < kRecentFileCount ? recent_[static_cast<std::size_t>(index)]
                                                  : CDynString();
}

void ConfigFile::SetInitials(const CDynString& initials) {
    initials_ = initials.Mid(0, kInitialsLength);
}

// A kind outside the six gives 0 by 0 here and is ignored by SetWindowSize, so neither indexes
// past the array.
svl::Size ConfigFile::GetWindowSize(WindowKind kind) const {
    return kind >= 0 && kind < kWindowKindCount ? sizes_[static_cast<std::size_t>(kind)]
                                                : svl::Size();
}

void ConfigFile::SetWindowSize(WindowKind kind, std::uint32_t packedSize) {
    if (kind >= 0 && kind < kWindowKindCount) {
        // 0x01E00280 gives width 0x0280 = 640 and height 0x01E0 = 480. Each half is taken as
        // signed, so 0xFFFF becomes -1.
        sizes_[static_cast<std::size_t>(kind)] = {static_cast<std::int16_t>(packedSize & 0xFFFF),
                                                  static_cast<std::int16_t>(packedSize >> 16)};
    }
}

void ConfigFile::SetFullScreenSize(std::int16_t width, std::int16_t height) {
    full_screen_ = {width, height};
}

void ConfigFile::ResetWindowSizes() {
    sizes_.fill(svl::Size());
}
