// Pages through the link rewriting into the page cache, and page-cache
// tables (web/). An input whose first line is "PVCache" is a table; any
// other holds a page's address on its first line and the page after it.
//
// A table reads, writes and reads again as the same table. Written as the
// table of a scratch cache directory ("%DIR%" in it standing for that
// directory), it then serves a translation's reservation and commit that
// delete no file but the cache's own and leave on disk the table the cache
// holds.
//
// A page is rewritten as the web core rewrites it, its name reserved in a
// scratch cache: every frame of the frame table is one that the page's own
// address lets the translator fetch, with a cache file that is pending;
// nothing else is pending, and a page that fails leaves no frame behind.
// Once the page is committed (or dropped, when it failed), nothing is
// pending and the directory holds the table, its lock, the page of too many
// frames and the cache files of the page and its frames, no other.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "fuzz/fuzz_input.h"
#include "web/ascii_text.h"
#include "web/cache_entry.h"
#include "web/file_uri.h"
#include "web/frame_address.h"
#include "web/link_rewriting.h"
#include "web/page_cache.h"
#include "web/page_cache_location.h"

namespace {

constexpr char kTableTag[] = "PVCache";
constexpr char kDirectoryMark[] = "%DIR%";

void Check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The page cache's directory under a cache home of the input directory,
// emptied for each input. Ends with '/'.
std::string FreshCacheDirectory() {
    static const std::string home = InputDirectory() / "cache";
    static const bool home_set = ::setenv("XDG_CACHE_HOME", home.c_str(), 1) == 0;
    Check(home_set);
    std::filesystem::remove_all(home);
    const std::string directory = StdText(PageCacheDirectory());
    Check(!directory.empty());
    return directory;
}

// Whether `path` names a file "cche<digits>.htm" of `directory`.
bool IsCacheFileOf(const std::string& directory, const std::string& path) {
    if (!path.starts_with(directory)) {
        return false;
    }
    const std::string name = path.substr(directory.size());
    if (!name.starts_with("cche") || !name.ends_with(".htm") || name.size() <= 8) {
        return false;
    }
    return name.substr(4, name.size() - 8).find_first_not_of("0123456789") == std::string::npos;
}

// The number of cache files in `directory`; traps on a file that is neither
// one of them nor the table, its lock or the page of too many frames.
std::size_t CacheFilesIn(const std::string& directory) {
    std::size_t cache_files = 0;
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        const std::string name = file.path().filename().string();
        if (IsCacheFileOf(directory, directory + name)) {
            ++cache_files;
        } else {
            Check(name == "cache.tbl" || name == "cache.lck" || name == "toomanyframes.htm");
        }
    }
    return cache_files;
}

// The table as a cache object reads it now.
CacheTable TableOf(const std::string& directory) {
    CPageCache cache;
    cache.SetDirectory(directory.c_str());
    cache.Lookup("", 0, 0);
    Check(cache.GetError() == 0);
    return cache.Table();
}

void SameNames(std::vector<CDynString> a, std::vector<CDynString> b) {
    auto before = [](const CDynString& x, const CDynString& y) { return StdText(x) < StdText(y); };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    Check(a == b);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void CheckTable(const std::string& input) {
    CacheTable table;
    if (!ParseCacheTable(input, table)) {
        return;
    }
    const std::string written = FormatCacheTable(table);
    CacheTable again;
    Check(ParseCacheTable(written, again));
    Check(FormatCacheTable(again) == written);

    const std::string directory = FreshCacheDirectory();
    std::string text = input;
    ReplaceAll(text, kDirectoryMark, directory);
    const std::filesystem::path outside =
        std::filesystem::path(directory).parent_path().parent_path();
    std::ofstream(outside / "victim") << "keep";
    std::ofstream(directory + "keep.htm") << "keep";
    for (const char* name : {"cche1.htm", "cche2.htm", "cche3.htm"}) {
        std::ofstream(directory + name) << "page";
    }
    std::ofstream(directory + "cache.tbl", std::ios::binary) << text;

    CPageCache cache;
    cache.SetDirectory(directory.c_str());
    cache.Lookup("http://h/", 9, 10);
    if (cache.GetError() == 0) {
        const CDynString own = cache.ReserveName();
        Check(cache.GetError() == 0 && IsCacheFileOf(directory, StdText(own)));
        cache.CommitEntry(own, 9, 10, "http://h/", "t");
        Check(cache.GetError() == 0);
        Check(FileBytes(directory + "cache.tbl") == FormatCacheTable(cache.Table()));
        Check(cache.Table().entries.size() <=
              static_cast<std::size_t>(CPageCache::GetCacheCount()));
        for (const CacheEntry& entry : cache.Table().entries) {
            Check(IsCacheFileOf(directory, StdText(entry.file)));
        }
        for (const CDynString& name : cache.Table().pending) {
            Check(IsCacheFileOf(directory, StdText(name)));
        }
    }
    Check(FileBytes(outside / "victim") == "keep");
    Check(FileBytes(directory + "keep.htm") == "keep");
}

void CheckPage(const std::string& input) {
    const std::size_t line_end = input.find('\n');
    const CDynString address = input.substr(0, line_end).c_str();
    const std::string page = line_end == std::string::npos ? "" : input.substr(line_end + 1);
    const std::string directory = FreshCacheDirectory();
    const std::string source =
        WriteInputFile(reinterpret_cast<const std::uint8_t*>(page.data()), page.size(), "page.htm");
    const std::string target = InputDirectory() / "rewritten.htm";

    CPageCache cache;
    cache.SetDirectory(directory.c_str());
    const CDynString own = cache.ReserveName();
    Check(cache.GetError() == 0);
    TranslatePageOptions options;
    options.browserKind = 3;
    std::unique_ptr<CBufferedFile> in = OpenBufferedRead(AREA_AS_GIVEN, source.c_str(), 'b');
    std::unique_ptr<CBufferedFile> out = OpenBufferedWrite(AREA_AS_GIVEN, target.c_str(), 'b');
    const bool rewritten = RewritePage(in.get(), out.get(), address, options);
    in.reset();
    out.reset();

    Check(options.frameIndex >= -1 && options.frameIndex <= TranslatePageOptions::kMaxFrames);
    for (int slot = 0; slot < TranslatePageOptions::kFrameSlots; ++slot) {
        if (options.frameAddresses[slot][0] == '\0') {
            continue;
        }
        Check(slot <= options.frameIndex);
        Check(MayTranslateFrame(address, options.frameAddresses[slot]));
        CDynString path;
        Check(PathFromFileUri(options.frameLocalAddresses[slot], path));
        Check(IsCacheFileOf(directory, StdText(path)));
    }
    const std::vector<CDynString> frames = FrameFiles(options);
    Check(rewritten || frames.empty());
    std::vector<CDynString> reserved = frames;
    reserved.push_back(own);
    SameNames(TableOf(directory).pending, reserved);

    if (rewritten) {
        cache.CommitEntry(own, 9, 10, address, "t", frames);
    } else {
        cache.DropReservation(own, frames);
    }
    Check(cache.GetError() == 0);
    Check(cache.Table().pending.empty());
    Check(CacheFilesIn(directory) == (rewritten ? reserved.size() : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (TrimBlanks(input.substr(0, input.find('\n'))) == kTableTag) {
        CheckTable(input);
    } else {
        CheckPage(input);
    }
    return 0;
}
