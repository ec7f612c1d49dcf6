/*
 * Keeps pages as files in one directory, next to a table file that lists the finished entries and
 * the names reserved but not yet finished. An operation that changes the table takes the lock and
 * reads the table in Load, edits it in memory, then writes it and releases the lock in
 * SaveAndClose; a lookup releases the lock right after reading. The steps share error_: once it is
 * set, Save writes nothing. A directory must be set first, and CommitEntry and DropReservation act
 * only on an object whose ReserveName succeeded.
 */
#include "web/page_cache.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "core/file_names.h"
#include "core/file_object.h"
#include "core/whole_file.h"
#include "platform/file_system.h"
#include "web/ascii_text.h"

namespace {

constexpr char kTableName[] = "cache.tbl";
// The lock has a file of its own, so the table file can be replaced as a whole while the lock is
// held.
constexpr char kLockName[] = "cache.lck";
constexpr char kCachePrefix[] = "cche";
constexpr char kCacheExtension[] = ".htm";
// One more than the 999 numbers, so an undisturbed run of tries meets each number at least once
// before giving up.
constexpr int kNameTries = 1000;
constexpr int kHighestNameNumber = 999;

// One counter for every cache object of the process: incremented before
// each try, wrapping from 999 to 1.
int NextNameNumber() {
    static int counter = 0;
    counter = counter >= kHighestNameNumber ? 1 : counter + 1;
    return counter;
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The whole content of the file, or false when it cannot be read.
bool ReadWholeFile(const CDynString& path, std::string& bytes) {
    std::unique_ptr<CBufferedFile> file = OpenBufferedRead(AREA_AS_GIVEN, path, 'b');
    if (file == nullptr) {
        return false;
    }
    bytes.clear();
    char piece[CBufferedFile::kWindowSize];
    for (;;) {
        const std::uint32_t count = file->Read(piece, sizeof piece);
        bytes.append(piece, count);
        // A short count means the end or a failure; the error check after the loop tells them
        // apart. A file that exactly fills its last piece takes one more read, which returns 0.
        if (count < sizeof piece) {
            break;
        }
    }
    return file->GetError() == FILE_OK;
}

} // namespace

void CPageCache::SetDirectory(const CDynString& directory) {
    error_ = 0;
    if (directory.GetLength() == 0) {
        error_ = 1;
        return;
    }
    directory_ = directory;
    const char last = directory_.CharAt(directory_.GetLength() - 1);
    // IsCacheFile compares paths with directory_ as a prefix, so it must end in a separator:
    // without one, the rest of the path would begin with the slash and not with "cche".
    if (last != '/' && last != '\\') {
        directory_.AppendChar('/');
    }
    if (lock_ != nullptr) {
        Save();
    }
    if (error_ == 0) {
        // This also leaves kReserved, so an open reservation must be committed or dropped before
        // the directory is set again; afterwards both calls would do nothing.
        state_ = kReady;
    }
}

namespace {

int& SharedCacheCount() {
    static int count = CPageCache::kDefaultCacheCount;
    return count;
}

} // namespace

void CPageCache::SetCacheCount(int count) {
    // The limit is shared by the cache objects of the process. Lowering it deletes nothing yet;
    // the next SaveAndClose evicts down to it.
    SharedCacheCount() = std::clamp(count, kMinCacheCount, kMaxCacheCount);
}

int CPageCache::GetCacheCount() {
    return SharedCacheCount();
}

CDynString CPageCache::MakeUniqueName(const CDynString& prefix, const CDynString& extension) {
    error_ = 0;
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        CDynString path = directory_ + prefix + CDynString::FromLong(NextNameNumber(), 0, 0, ' ');
        if (extension.GetLength() > 0) {
            path.AppendChar('.');
            path.Append(extension);
        }
        // Creating the file claims the name: another process asking at the
        // same time gets another one.
        if (platform::CreateNewFile(StdText(path))) {
            return path;
        }
    }
    error_ = 1;
    return {};
}

CDynString CPageCache::MakeTempName() {
    return MakeUniqueName("tmpx", "$$$");
}

CDynString CPageCache::ReserveName() {
    error_ = 0;
    // An object holds one reservation at a time. A second request gets an empty path with error_
    // still 0, so callers must test the path.
    if (state_ != kReady) {
        return {};
    }
    Load();
    if (error_ != 0) {
        return {};
    }
    // MakeUniqueName adds the dot itself, so the extension is passed without it: number 17 gives
    // cche17.htm, a name that IsCacheFile accepts.
    const CDynString path = MakeUniqueName(kCachePrefix, CDynString(kCacheExtension + 1));
    if (error_ != 0) {
        Close();
        error_ = 1;
        return {};
    }
    // The name is listed before the lock is released, so a reservation that nobody ends can still
    // be found in the table and removed once it is stale.
    table_.pending.push_back(path);
    SaveAndClose();
    if (error_ != 0) {
        // The table could not be written, so no list would lead to the new file; it is removed at
        // once.
        DeleteCacheFile(path);
        return {};
    }
    state_ = kReserved;
    return path;
}

void CPageCache::CommitEntry(const CDynString& file, std::int32_t source, std::int32_t target,
                             const CDynString& address, const CDynString& title,
                             const std::vector<CDynString>& frame_files) {
    if (!EndReservation(file, frame_files)) {
        return;
    }
    CacheEntry entry;
    entry.source = source;
    entry.target = target;
    entry.address = address;
    entry.title = title;
    entry.time = static_cast<std::int32_t>(Now());
    entry.file = file;
    auto& entries = table_.entries;
    const auto same = std::find_if(entries.begin(), entries.end(), [&](const CacheEntry& e) {
        return e.address == address && e.source == source && e.target == target;
    });
    if (same == entries.end()) {
        entries.push_back(entry);
    } else {
        // The entry for the same address and language pair is replaced in place. Its old file
        // goes, unless the new entry uses that very file.
        if (!(same->file == file)) {
            DeleteCacheFile(same->file);
        }
        *same = entry;
    }
    SaveAndClose();
}

void CPageCache::DropReservation(const CDynString& file,
                                 const std::vector<CDynString>& frame_files) {
    // After a successful CommitEntry the state is kReady again, so a later drop stops here and
    // leaves the committed files alone.
    if (state_ != kReserved) {
        error_ = 0;
        return;
    }
    if (EndReservation(file, frame_files)) {
        SaveAndClose();
    }
    // The files go even when the table could not be loaded.
    DeleteCacheFile(file);
    for (const CDynString& frame_file : frame_files) {
        DeleteCacheFile(frame_file);
    }
}

bool CPageCache::EndReservation(const CDynString& file,
                                const std::vector<CDynString>& frame_files) {
    error_ = 0;
    if (state_ != kReserved) {
        return false;
    }
    // The state changes before Load, so a failed load ends the reservation as well. When the
    // result is true the lock is still held, and the caller must finish with SaveAndClose.
    state_ = kReady;
    Load();
    if (error_ != 0) {
        return false;
    }
    ForgetPending({file});
    ForgetPending(frame_files);
    return true;
}

void CPageCache::DropReservations(const std::vector<CDynString>& files) {
    error_ = 0;
    if (state_ == kNoDirectory) {
        error_ = 1;
        return;
    }
    // Only the names count here, not state_, so a fresh object can drop reservations that other
    // objects made.
    Load();
    ForgetPending(files);
    SaveAndClose();
    for (const CDynString& file : files) {
        DeleteCacheFile(file);
    }
}

void CPageCache::ForgetPending(const std::vector<CDynString>& files) {
    auto& pending = table_.pending;
    for (const CDynString& file : files) {
        const auto reservation = std::find(pending.begin(), pending.end(), file);
        if (reservation != pending.end()) {
            pending.erase(reservation);
        }
    }
}

CDynString CPageCache::Lookup(const CDynString& address, std::int32_t source, std::int32_t target) {
    error_ = 0;
    if (state_ == kNoDirectory) {
        error_ = 1;
        return {};
    }
    Load();
    // The search needs only the copy in memory, so the lock is released first. An empty result
    // with error_ 0 means that no entry matched.
    Close();
    if (error_ != 0) {
        return {};
    }
    for (const CacheEntry& entry : table_.entries) {
        if (entry.address == address && entry.source == source && entry.target == target) {
            return entry.file;
        }
    }
    return {};
}

bool CPageCache::ListPairs(const CDynString& address, std::vector<std::int32_t>& sources,
                           std::vector<std::int32_t>& targets) {
    error_ = 0;
    sources.clear();
    targets.clear();
    if (state_ == kNoDirectory) {
        error_ = 1;
        return false;
    }
    Load();
    Close();
    if (error_ != 0) {
        return false;
    }
    for (const CacheEntry& entry : table_.entries) {
        if (entry.address == address) {
            // Both lists grow together: the same index in each gives one pair.
            sources.push_back(entry.source);
            targets.push_back(entry.target);
        }
    }
    return !sources.empty();
}

void CPageCache::DeleteFile(const CDynString& path) {
    DeleteAreaFile(AREA_AS_GIVEN, path);
}

void CPageCache::Load() {
    table_ = {};
    // The old lock goes before the new one is requested; otherwise the object would ask for a lock
    // that it still holds itself.
    lock_.reset();
    if (error_ != 0) {
        return;
    }
    lock_ = std::make_unique<platform::ExclusiveFileLock>(StdText(directory_ + kLockName));
    if (!lock_->Held()) {
        lock_.reset();
        error_ = FILE_OPEN_ERROR;
        return;
    }
    if (!FileExists(AREA_AS_GIVEN, TablePath())) {
        Save();
        return;
    }
    std::string bytes;
    if (!ReadWholeFile(TablePath(), bytes)) {
        error_ = FILE_OPEN_ERROR;
        lock_.reset();
        return;
    }
    if (!ParseCacheTable(bytes, table_)) {
        // The unreadable table stays on disk as it is, since the error keeps Save from replacing
        // it with an empty one.
        table_ = {};
        error_ = 1;
        lock_.reset();
        return;
    }
    if (DropForeignAndStale()) {
        Save();
    }
}

void CPageCache::Save() {
    if (error_ != 0) {
        lock_.reset();
        return;
    }
    if (!ReplaceWholeFile(AREA_AS_GIVEN, TablePath(), FormatCacheTable(table_))) {
        error_ = FILE_WRITE_ERROR;
    }
}

void CPageCache::SaveAndClose() {
    if (error_ != 0) {
        lock_.reset();
        return;
    }
    if (lock_ == nullptr) {
        return;
    }
    // Eviction comes before the write, so the saved table no longer lists the files it deletes.
    Evict();
    Save();
    lock_.reset();
}

void CPageCache::Close() {
    if (lock_ == nullptr) {
        // Closing without a lock is an error, but the code that Load set is kept, so callers see
        // the first cause.
        if (error_ == 0) {
            error_ = 1;
        }
        return;
    }
    lock_.reset();
}

bool CPageCache::IsCacheFile(const CDynString& path) const {
    const std::string text = StdText(path);
    const std::string directory = StdText(directory_);
    if (directory.empty() || !text.starts_with(directory)) {
        return false;
    }
    const std::string name = text.substr(directory.size());
    if (!name.starts_with(kCachePrefix) || !name.ends_with(kCacheExtension)) {
        return false;
    }
    // For cche17.htm, 10 characters less 4 and 4 leave the two digits "17"; cche.htm leaves none
    // and is refused. Prefix and extension cannot overlap, so the length does not fall below zero.
    const std::string digits =
        name.substr(sizeof kCachePrefix - 1,
                    name.size() - (sizeof kCachePrefix - 1) - (sizeof kCacheExtension - 1));
    return !digits.empty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CPageCache::DeleteCacheFile(const CDynString& path) {
    if (IsCacheFile(path)) {
        DeleteFile(path);
    }
}

bool CPageCache::DropForeignAndStale() {
    auto& entries = table_.entries;
    const std::size_t entry_count = entries.size();
    // Entries that name a file outside the cache's own pattern leave the table, but their files
    // are not touched.
    std::erase_if(entries, [this](const CacheEntry& entry) { return !IsCacheFile(entry.file); });
    auto& pending = table_.pending;
    const std::size_t pending_count = pending.size();
    const std::int64_t oldest = Now() - kStaleReservationSeconds;
    std::erase_if(pending, [&](const CDynString& name) {
        if (!IsCacheFile(name)) {
            return true;
        }
        const std::int64_t changed = platform::FileModificationTime(StdText(name));
        // A reservation changed exactly at the limit is still kept; only older ones lose their
        // file and their place.
        if (changed >= oldest) {
            return false;
        }
        DeleteCacheFile(name);
        return true;
    });
    return entries.size() != entry_count || pending.size() != pending_count;
}

void CPageCache::Evict() {
    auto& entries = table_.entries;
    while (entries.size() > static_cast<std::size_t>(GetCacheCount())) {
        // The first of the oldest, so the walk ends whatever the times say.
        const auto oldest = std::min_element(
            entries.begin(), entries.end(),
            [](const CacheEntry& a, const CacheEntry& b) { return a.time < b.time; });
        // The file is deleted first, because erase makes the iterator invalid.
        DeleteCacheFile(oldest->file);
        entries.erase(oldest);
    }
}

CDynString CPageCache::TablePath() const {
    return directory_ + kTableName;
}
