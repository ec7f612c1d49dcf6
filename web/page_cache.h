#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/dyn_string.h"
#include "platform/file_lock.h"
#include "web/cache_entry.h"

// The cache of translated pages: files in one directory and the table
// "cache.tbl" there (web/cache_entry.h) that lists the kept translations and
// the file names reserved for translations under way. Several cache objects,
// in this process or others, share one directory: each operation reads the
// table afresh under the lock of the side file "cache.lck" and, when it
// changes something, writes the table beside ("cache.tbl.part") and moves it
// into place before it lets the lock go.
//
// Files of the directory: translated pages "cche<n>.htm", temporary pages
// "tmpx<n>.$$$", <n> from one counter of the process (1 to 999, wrapping).
// The cache deletes only files named "cche<n>.htm" in its own directory,
// whatever the table says: an entry or pending name that names another
// file is dropped from the table when it is read.
//
// Errors: each public operation starts with no error; a failure sets the
// error (GetError): 1, or a file error of the core library (2 write,
// 3 open). Nothing is shown.
class CPageCache {
public:
    // The number of kept translations: 3 to 999.
    static constexpr int kMinCacheCount = 3;
    static constexpr int kMaxCacheCount = 999;
    static constexpr int kDefaultCacheCount = 8;
    // A pending name whose file has not changed for this long is a
    // reservation that was never completed.
    static constexpr std::int64_t kStaleReservationSeconds = 24 * 60 * 60;

    enum State : int {
        kNoDirectory = 0,
        kReady = 1,
        kReserved = 2,
    };

    CPageCache() = default;
    CPageCache(const CPageCache&) = delete;
    CPageCache& operator=(const CPageCache&) = delete;
    ~CPageCache() = default;

    // Takes the directory (a separator is added when missing); the cache is
    // then ready. An empty directory is an error.
    void SetDirectory(const CDynString& directory);
    // The number of kept translations, one for every cache object of the
    // process (a frame's short-lived cache evicts by the same count as the
    // page's): brought into 3 to 999; kDefaultCacheCount until set.
    static void SetCacheCount(int count);
    static int GetCacheCount();

    // Creates a new, empty file "<directory><prefix><n>[.<extension>]"
    // under the first of up to 1,000 numbers of the counter whose name is
    // free, and returns its path. Empty, with error 1, when all 1,000 are
    // taken.
    CDynString MakeUniqueName(const CDynString& prefix, const CDynString& extension);
    // MakeUniqueName("tmpx", "$$$").
    CDynString MakeTempName();

    // Ready cache only: a new "cche<n>.htm" file, entered in the table as
    // pending; the cache is then reserved. Empty otherwise or on failure.
    CDynString ReserveName();
    // Reserved cache only: turns the reservation `file` into an entry
    // stamped now. An entry of the same address and languages is replaced
    // in its place (its old file is deleted); otherwise the entry is added,
    // and the oldest entries beyond the cache count are evicted with their
    // files. The reservations `frame_files` of the page's frames are
    // committed with it: they leave the pending names, their files stay.
    // The cache is ready again.
    void CommitEntry(const CDynString& file, std::int32_t source, std::int32_t target,
                     const CDynString& address, const CDynString& title,
                     const std::vector<CDynString>& frame_files = {});
    // Reserved cache only: cancels the reservation `file` and those of the
    // page's frames, `frame_files`, and deletes their files (cache files
    // only, even when the table cannot be had). The cache is ready again.
    void DropReservation(const CDynString& file, const std::vector<CDynString>& frame_files = {});
    // Ready or reserved cache: cancels the reservations `files` that other
    // cache objects made (the frames of a page that is not translated after
    // all) and deletes their files (cache files only, even when the table
    // cannot be had). The cache's own reservation stays.
    void DropReservations(const std::vector<CDynString>& files);
    // The file of the translation of `address` from `source` to `target`,
    // or empty. Allowed while a name is reserved. The file is not checked.
    CDynString Lookup(const CDynString& address, std::int32_t source, std::int32_t target);
    // The language pairs in which `address` is kept, in table order; false
    // when there is none.
    bool ListPairs(const CDynString& address, std::vector<std::int32_t>& sources,
                   std::vector<std::int32_t>& targets);
    // Deletes the file `path`.
    void DeleteFile(const CDynString& path);

    // Locks and reads the table; a missing table is written empty. Entries
    // and pending names that name no cache file of this directory are
    // dropped, so are pending names whose file is gone or older than
    // kStaleReservationSeconds (their files are deleted).
    void Load();
    // Writes the table (the lock stays held).
    void Save();
    // Evicts the oldest entries beyond the cache count (deleting their
    // files), writes the table and lets the lock go.
    void SaveAndClose();
    // Lets the lock go without writing; error 1 when none was held.
    void Close();

    std::int16_t GetError() const { return error_; }
    State GetState() const { return state_; }
    const CDynString& GetDirectory() const { return directory_; }
    // The table as the last Load read it and the operation since left it.
    const CacheTable& Table() const { return table_; }

private:
    // Ends the reservation of a reserved cache: the cache is ready again,
    // the table is loaded (and locked) and neither `file` nor any of
    // `frame_files` is pending. False when the cache was not reserved or the
    // table cannot be had.
    bool EndReservation(const CDynString& file, const std::vector<CDynString>& frame_files);
    // Takes the first pending name equal to each of `files` out of the
    // loaded table.
    void ForgetPending(const std::vector<CDynString>& files);
    // True when `path` is "<directory>cche<digits>.htm".
    bool IsCacheFile(const CDynString& path) const;
    // Deletes `path` only when it is a cache file.
    void DeleteCacheFile(const CDynString& path);
    // Drops what Load must not keep; true when something was dropped.
    bool DropForeignAndStale();
    void Evict();
    CDynString TablePath() const;

    std::int16_t error_ = 0;
    CDynString directory_;
    CacheTable table_;
    State state_ = kNoDirectory;
    std::unique_ptr<platform::ExclusiveFileLock> lock_;
};
