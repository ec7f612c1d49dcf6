#include "platform/compound_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/file_handle.h"

// The layout read here (all numbers little-endian):
//   header (the first 512 bytes): signature D0 CF 11 E0 A1 B1 1A E1; at 28
//     the byte-order mark FFFE; at 30 the sector size as a power of two (9
//     or 12); at 44 the number of allocation-table sectors; at 48 the first
//     directory sector; at 68 the first table-extension sector and at 72
//     their number; at 76 the first 109 allocation-table sector numbers.
//   sector n: the bytes at (n + 1) * sector size.
//   allocation table: one 32-bit number per sector, the next sector of its
//     chain (FFFFFFFE ends a chain). Each extension sector holds further
//     table sector numbers and, last, the next extension sector.
//   directory: 128-byte entries along its chain; entry 0 is the root
//     (type 5 at 66). Each entry: UTF-16 name (64 bytes), its length in
//     bytes with the closing zero at 64, type at 66 (1 storage, 2 stream),
//     left and right siblings at 68 and 72, first child at 76 (FFFFFFFF
//     none). The root's children are the tree under its first child.

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::size_t kHeaderSize = 512;
constexpr std::uint16_t kByteOrderMark = 0xFFFE;
constexpr std::size_t kHeaderTableSectors = 109;
constexpr std::size_t kHeaderTableOffset = 76;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kLongestNameBytes = 64;
constexpr std::uint8_t kStreamEntry = 2;
constexpr std::uint8_t kRootEntry = 5;

std::uint16_t Word(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t Long(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Where the reader takes its bytes from: a file or memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Reads exactly `count` bytes at `offset`, which the caller keeps inside
    // Size(); false when the read fails.
    virtual bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) = 0;
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
    std::uint64_t Size() const override { return size_; }
    bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
        if (count != 0) {
            std::memcpy(out, bytes_ + offset, count);
        }
        return true;
    }

private:
    const std::uint8_t* bytes_;
    std::size_t size_;
};

class FileSource final : public ByteSource {
public:
    explicit FileSource(const std::string& path)
        : handle_(OpenFileHandle(path, true, false, true, false)) {
        if (handle_ != -1) {
            const std::int64_t length = FileHandleLength(handle_);
            size_ = length < 0 ? 0 : static_cast<std::uint64_t>(length);
            usable_ = length >= 0;
        }
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    ~FileSource() override {
        if (handle_ != -1) {
            CloseFileHandle(handle_);
        }
    }

    bool IsOpen() const { return usable_; }
    std::uint64_t Size() const override { return size_; }
    bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) override {
        if (SeekFileHandle(handle_, static_cast<std::int64_t>(offset), SeekOrigin::kBegin) < 0) {
            return false;
        }
        while (count != 0) {
            const std::int64_t got = ReadFileHandle(handle_, out, count);
            if (got <= 0) {
                return false;
            }
            out += got;
            count -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int handle_;
    std::uint64_t size_ = 0;
    bool usable_ = false;
};

bool NameEquals(const std::uint8_t* entry, const std::string& wanted) {
    const std::uint16_t name_bytes = Word(entry + kLongestNameBytes);
    // The stored length counts the closing zero character.
    if (name_bytes < 2 || name_bytes > kLongestNameBytes || name_bytes % 2 != 0 ||
        static_cast<std::size_t>(name_bytes / 2 - 1) != wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const std::uint16_t c = Word(entry + 2 * i);
        const auto w = static_cast<unsigned char>(wanted[i]);
        const auto upper = [](unsigned c16) { return c16 >= 'a' && c16 <= 'z' ? c16 - 32 : c16; };
        if (upper(c) != upper(w)) {
            return false;
        }
    }
    return true;
}

class Reader {
public:
    explicit Reader(ByteSource& source) : source_(source) {}

    CompoundFileStatus FindRootStream(const std::string& name) {
        if (source_.Size() < kHeaderSize) {
            return CompoundFileStatus::kNotCompoundFile;
        }
        std::array<std::uint8_t, kHeaderSize> header{};
        if (!source_.ReadAt(0, header.data(), header.size())) {
            return CompoundFileStatus::kUnreadable;
        }
        if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) {
            return CompoundFileStatus::kNotCompoundFile;
        }
        CompoundFileStatus status = ReadHeader(header.data());
        if (status == CompoundFileStatus::kStreamFound) {
            status = ReadAllocationTable(header.data());
        }
        if (status == CompoundFileStatus::kStreamFound) {
            status = ReadDirectory(Long(header.data() + 48));
        }
        if (status == CompoundFileStatus::kStreamFound) {
            status = SearchRoot(name);
        }
        return status;
    }

private:
    // The steps below answer kStreamFound to mean "go on".
    static constexpr CompoundFileStatus kGoOn = CompoundFileStatus::kStreamFound;

    CompoundFileStatus ReadHeader(const std::uint8_t* header) {
        const std::uint16_t shift = Word(header + 30);
        if (Word(header + 28) != kByteOrderMark || (shift != 9 && shift != 12)) {
            return CompoundFileStatus::kCorrupt;
        }
        sector_size_ = std::size_t{1} << shift;
        // Sector 0 follows the header's own sector; a last sector cut short
        // reads as zeros.
        if (source_.Size() <= sector_size_) {
            return CompoundFileStatus::kCorrupt;
        }
        sector_count_ = (source_.Size() - sector_size_ + sector_size_ - 1) / sector_size_;
        return kGoOn;
    }

    bool ReadSector(std::uint32_t sector, std::vector<std::uint8_t>& out) {
        const std::uint64_t offset = (static_cast<std::uint64_t>(sector) + 1) * sector_size_;
        const std::size_t available = static_cast<std::size_t>(
            std::min<std::uint64_t>(sector_size_, source_.Size() - offset));
        const std::size_t start = out.size();
        out.resize(start + sector_size_, 0);
        return source_.ReadAt(offset, out.data() + start, available);
    }

    bool IsSector(std::uint32_t sector) const { return sector < sector_count_; }

    // Gathers the numbers of the table's own sectors, from the header and
    // the chain of extension sectors, then reads the table.
    CompoundFileStatus ReadAllocationTable(const std::uint8_t* header) {
        const std::uint32_t table_sectors = Long(header + 44);
        const std::uint32_t extension_sectors = Long(header + 72);
        if (table_sectors > sector_count_ || extension_sectors > sector_count_) {
            return CompoundFileStatus::kCorrupt;
        }
        std::vector<std::uint32_t> sectors;
        for (std::size_t i = 0; i < std::min<std::size_t>(table_sectors, kHeaderTableSectors);
             ++i) {
            sectors.push_back(Long(header + kHeaderTableOffset + 4 * i));
        }
        std::uint32_t extension = Long(header + 68);
        const std::size_t per_extension = sector_size_ / 4 - 1;
        for (std::uint32_t n = 0; n < extension_sectors && sectors.size() < table_sectors; ++n) {
            if (!IsSector(extension)) {
                return CompoundFileStatus::kCorrupt;
            }
            std::vector<std::uint8_t> bytes;
            if (!ReadSector(extension, bytes)) {
                return CompoundFileStatus::kUnreadable;
            }
            for (std::size_t i = 0; i < per_extension && sectors.size() < table_sectors; ++i) {
                sectors.push_back(Long(bytes.data() + 4 * i));
            }
            extension = Long(bytes.data() + 4 * per_extension);
        }
        if (sectors.size() < table_sectors) {
            return CompoundFileStatus::kCorrupt;
        }
        std::vector<std::uint8_t> bytes;
        bytes.reserve(static_cast<std::size_t>(table_sectors) * sector_size_);
        for (const std::uint32_t sector : sectors) {
            if (!IsSector(sector)) {
                return CompoundFileStatus::kCorrupt;
            }
            if (!ReadSector(sector, bytes)) {
                return CompoundFileStatus::kUnreadable;
            }
        }
        table_.resize(bytes.size() / 4);
        for (std::size_t i = 0; i < table_.size(); ++i) {
            table_[i] = Long(bytes.data() + 4 * i);
        }
        return kGoOn;
    }

    // Follows the directory's chain through the table. A chain can visit
    // each sector once, so one longer than the file's sectors loops.
    CompoundFileStatus ReadDirectory(std::uint32_t sector) {
        std::uint64_t steps = 0;
        while (sector != kEndOfChain) {
            if (!IsSector(sector) || sector >= table_.size() || ++steps > sector_count_) {
                return CompoundFileStatus::kCorrupt;
            }
            if (!ReadSector(sector, directory_)) {
                return CompoundFileStatus::kUnreadable;
            }
            sector = table_[sector];
        }
        return directory_.size() < kEntrySize ? CompoundFileStatus::kCorrupt : kGoOn;
    }

    // Walks the tree of the root's children (left and right links; a
    // storage's own children are not the root's). An entry reached twice
    // means the links loop.
    CompoundFileStatus SearchRoot(const std::string& name) {
        const std::size_t entries = directory_.size() / kEntrySize;
        const std::uint8_t* root = directory_.data();
        if (root[66] != kRootEntry) {
            return CompoundFileStatus::kCorrupt;
        }
        std::vector<bool> seen(entries, false);
        std::vector<std::uint32_t> pending;
        pending.push_back(Long(root + 76));
        while (!pending.empty()) {
            const std::uint32_t index = pending.back();
            pending.pop_back();
            if (index == kNoEntry) {
                continue;
            }
            if (index == 0 || index >= entries || seen[index]) {
                return CompoundFileStatus::kCorrupt;
            }
            seen[index] = true;
            const std::uint8_t* entry = directory_.data() + index * kEntrySize;
            if (entry[66] == kStreamEntry && NameEquals(entry, name)) {
                return CompoundFileStatus::kStreamFound;
            }
            pending.push_back(Long(entry + 68));
            pending.push_back(Long(entry + 72));
        }
        return CompoundFileStatus::kStreamNotFound;
    }

    ByteSource& source_;
    std::size_t sector_size_ = 0;
    std::uint64_t sector_count_ = 0;
    std::vector<std::uint32_t> table_;
    std::vector<std::uint8_t> directory_;
};

} // namespace

CompoundFileStatus FindRootStream(const std::string& path, const std::string& stream_name) {
    FileSource source(path);
    if (!source.IsOpen()) {
        return CompoundFileStatus::kUnreadable;
    }
    return Reader(source).FindRootStream(stream_name);
}

CompoundFileStatus FindRootStreamInBytes(const std::uint8_t* bytes, std::size_t size,
                                         const std::string& stream_name) {
    MemorySource source(bytes, size);
    return Reader(source).FindRootStream(stream_name);
}

} // namespace platform
