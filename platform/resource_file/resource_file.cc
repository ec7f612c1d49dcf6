/*
 * Turns a bundle of texts, window rectangles and pictures into one binary file and back. Encoding
 * checks an entry, appends its record to a body buffer, and writes the header last, once the
 * record count, length and checksum are known. Decoding takes the header first, then tests length
 * and checksum, then reads the records one after another into a fresh bundle that replaces the
 * caller's when the whole file has been accepted. Both directions share the functions that return
 * a problem text, so a rule changed there applies to writing and reading alike.
 */
#include "platform/resource_file/resource_file.h"

#include <array>
#include <utility>

namespace svl {
namespace {

constexpr std::string_view kMagic = "LVWINRES";
// Magic 8, version 2, flags 2, record count 4, records' length 4 and checksum 4 bytes make 24.
constexpr std::size_t kHeaderSize = 24;
constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);

// These numbers are stored in the files, so changing one makes existing files unreadable.
enum RecordKind : std::uint8_t {
    kTextRecord = 1,
    kWindowRecord = 2,
    kImageRecord = 3,
};

// CRC-32 as zlib and PNG compute it (reflected polynomial 0xEDB88320).
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            // Entry n is what eight single-bit steps make of n, which lets the loop below take a
            // whole byte at once.
            std::uint32_t value = n;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) != 0 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            table[n] = value;
        }
        return table;
    }();
    // The register starts as all ones and is inverted at the end; without both steps the sums
    // stored in existing files would no longer match.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = kTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string KeyName(ResId key) {
    return ResIdName(key);
}

// Only a control has a parent, and its parent is a window that is no
// control.
std::string ParentProblem(ResId key) {
    // A control without a parent passes, as keys of version 1 files have none.
    if (!key.HasParent())
        return {};
    if (!IsControlType(key.type))
        return KeyName(key) + ": only a control belongs to a window";
    // IsWindowType is true of controls too, so the second test is what stops an edit field inside
    // a push button.
    if (!IsWindowType(key.parent_type) || IsControlType(key.parent_type))
        return KeyName(key) + ": a control belongs to a window that is no control";
    return {};
}

// The reasons the format refuses a part of a bundle; empty when it takes
// it.
std::string LanguageProblem(const std::string& language) {
    // A record stores the code as two bare bytes without a length, so "spa" could not be read
    // back.
    const bool letters = language.size() == 2 && language[0] >= 'a' && language[0] <= 'z' &&
                         language[1] >= 'a' && language[1] <= 'z';
    return letters ? std::string() : "the language \"" + language + "\" is not two letters a-z";
}

std::string TextProblem(const std::string& language, ResId key, std::string_view text) {
    // The length goes into a 16-bit field, where 65536 would be stored as 0.
    if (text.size() > kMaxResourceText) {
        return "the " + language + " text of " + KeyName(key) + " is longer than " +
               std::to_string(kMaxResourceText) + " bytes";
    }
    if (text.find('\0') != std::string_view::npos)
        return "the " + language + " text of " + KeyName(key) + " holds a NUL byte";
    return {};
}

std::string WindowProblem(ResId key) {
    return IsWindowType(key.type) ? std::string()
                                  : KeyName(key) + " is no window, it has no rectangle";
}

std::string ImageProblem(ResId key, std::string_view png) {
    if (!IsImageType(key.type))
        return KeyName(key) + " is no bitmap or icon, it has no picture";
    // substr stops at the end of a short picture, so one of fewer than 8 bytes compares unequal
    // instead of being read past its end.
    if (png.substr(0, kPngSignature.size()) != kPngSignature)
        return "the picture of " + KeyName(key) + " is no PNG";
    return {};
}

// Appends integers low byte first, whatever the machine's byte order: U16(290) adds 0x22, then
// 0x01. ByteReader undoes this, so the two have to change together.
class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_ += static_cast<char>(value); }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    // Writes the nine bytes that open a version 2 record, in the order in which ReadRecord takes
    // them.
    void Key(std::uint8_t kind, ResId key) {
        U8(kind);
        U16(static_cast<std::uint16_t>(key.type));
        U16(key.id);
        U16(static_cast<std::uint16_t>(key.parent_type));
        U16(key.parent_id);
    }
    void Bytes(std::string_view bytes) { bytes_ += bytes; }
    std::string& Result() { return bytes_; }

private:
    std::string bytes_;
};

// Walks over bytes it does not own, which have to outlive it and the views Take hands out. A
// failed read can leave the position moved, as when U16 finds a low byte but no high one, so
// callers stop at the first failure.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Position() const { return position_; }
    bool AtEnd() const { return position_ == bytes_.size(); }
    bool U8(std::uint8_t& value) {
        std::string_view byte;
        if (!Take(1, byte))
            return false;
        value = static_cast<std::uint8_t>(byte[0]);
        return true;
    }
    bool U16(std::uint16_t& value) {
        std::uint8_t low = 0;
        std::uint8_t high = 0;
        if (!U8(low) || !U8(high))
            return false;
        value = static_cast<std::uint16_t>(low | high << 8);
        return true;
    }
    bool U32(std::uint32_t& value) {
        std::uint16_t low = 0;
        std::uint16_t high = 0;
        if (!U16(low) || !U16(high))
            return false;
        // high is widened before the shift; as a promoted int, 0x8000 or more would not fit.
        value = low | static_cast<std::uint32_t>(high) << 16;
        return true;
    }
    bool I32(std::int32_t& value) {
        std::uint32_t bits = 0;
        if (!U32(bits))
            return false;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    bool Take(std::size_t count, std::string_view& bytes) {
        // position_ never passes the size, so this subtraction cannot wrap, while position_ +
        // count could for a huge count.
        if (bytes_.size() - position_ < count)
            return false;
        bytes = bytes_.substr(position_, count);
        position_ += count;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

// Reads one record of a file of format `version` into `bundle`; the reason
// in `error` when it cannot. Version 1 keys have no parent.
bool ReadRecord(ByteReader& body, std::uint16_t version, ResourceBundle& bundle,
                std::string& error) {
    std::uint8_t kind = 0;
    std::uint16_t type_number = 0;
    std::uint16_t parent_number = 0;
    ResId key;
    // For version 1 the parent reads are skipped and parent_number stays 0, which the checks below
    // take as no parent.
    if (!body.U8(kind) || !body.U16(type_number) || !body.U16(key.id) ||
        (version >= 2 && (!body.U16(parent_number) || !body.U16(key.parent_id)))) {
        error = "cut short";
        return false;
    }
    if (!ResTypeFromNumber(type_number, key.type)) {
        error = "unknown resource kind " + std::to_string(type_number);
        return false;
    }
    // 0 is tested before the lookup because ResTypeFromNumber accepts no kind 0.
    if (parent_number != 0 && !ResTypeFromNumber(parent_number, key.parent_type)) {
        error = "unknown resource kind " + std::to_string(parent_number) + " of a parent";
        return false;
    }
    if (parent_number == 0 && key.parent_id != 0) {
        error = "a parent number without a parent kind";
        return false;
    }
    if (error = ParentProblem(key); !error.empty())
        return false;
    switch (kind) {
    case kTextRecord: {
        std::string_view language;
        std::uint16_t length = 0;
        std::string_view text;
        if (!body.Take(2, language) || !body.U16(length) || !body.Take(length, text)) {
            error = "cut short";
            return false;
        }
        const std::string code(language);
        error = LanguageProblem(code);
        // The language has to pass before bundle.texts[code] is used, since that indexing creates
        // the entry.
        if (error.empty())
            error = TextProblem(code, key, text);
        // emplace leaves an existing entry alone and reports false, which is how a duplicate is
        // noticed. The text is copied because the view points into the caller's bytes.
        if (error.empty() && !bundle.texts[code].emplace(key, std::string(text)).second)
            error = "a second " + code + " text of " + KeyName(key);
        return error.empty();
    }
    case kWindowRecord: {
        WindowBox box;
        if (!body.I32(box.x) || !body.I32(box.y) || !body.I32(box.width) || !body.I32(box.height)) {
            error = "cut short";
            return false;
        }
        error = WindowProblem(key);
        // A size of 0 is allowed, and x and y may be negative.
        if (error.empty() && (box.width < 0 || box.height < 0))
            error = "the rectangle of " + KeyName(key) + " has a negative size";
        if (error.empty() && !bundle.windows.emplace(key, box).second)
            error = "a second rectangle of " + KeyName(key);
        return error.empty();
    }
    case kImageRecord: {
        std::uint32_t length = 0;
        std::string_view png;
        // The length is compared with the bytes left before anything is copied, so a huge value
        // costs no memory.
        if (!body.U32(length) || !body.Take(length, png)) {
            error = "cut short";
            return false;
        }
        error = ImageProblem(key, png);
        if (error.empty() && !bundle.images.emplace(key, std::string(png)).second)
            error = "a second picture of " + KeyName(key);
        return error.empty();
    }
    // Records carry no overall length, so one of an unknown kind cannot be skipped.
    default:
        error = "unknown record kind " + std::to_string(kind);
        return false;
    }
}

} // namespace

bool EncodeResourceFile(const ResourceBundle& bundle, std::string& bytes, std::string& error) {
    ByteWriter body;
    std::uint32_t count = 0;
    // The maps are walked in key order, so equal bundles give equal bytes.
    for (const auto& [language, texts] : bundle.texts) {
        if (error = LanguageProblem(language); !error.empty())
            return false;
        for (const auto& [key, text] : texts) {
            if (error = TextProblem(language, key, text); !error.empty())
                return false;
            if (error = ParentProblem(key); !error.empty())
                return false;
            body.Key(kTextRecord, key);
            body.Bytes(language);
            body.U16(static_cast<std::uint16_t>(text.size()));
            body.Bytes(text);
            ++count;
        }
    }
    for (const auto& [key, box] : bundle.windows) {
        if (error = WindowProblem(key); !error.empty())
            return false;
        if (error = ParentProblem(key); !error.empty())
            return false;
        if (box.width < 0 || box.height < 0) {
            error = "the rectangle of " + KeyName(key) + " has a negative size";
            return false;
        }
        body.Key(kWindowRecord, key);
        // Negative values are stored as two's complement: -5 becomes FB FF FF FF, and I32 turns it
        // back.
        for (const std::int32_t value : {box.x, box.y, box.width, box.height})
            body.U32(static_cast<std::uint32_t>(value));
        ++count;
    }
    for (const auto& [key, png] : bundle.images) {
        if (error = ImageProblem(key, png); !error.empty())
            return false;
        if (error = ParentProblem(key); !error.empty())
            return false;
        if (png.size() > 0xFFFFFFFFu - kHeaderSize) {
            error = "the picture of " + KeyName(key) + " is too large";
            return false;
        }
        body.Key(kImageRecord, key);
        body.U32(static_cast<std::uint32_t>(png.size()));
        body.Bytes(png);
        ++count;
    }
    const std::string& records = body.Result();
    ByteWriter file;
    file.Bytes(kMagic);
    file.U16(kResourceFileVersion);
    file.U16(0);
    file.U32(count);
    file.U32(static_cast<std::uint32_t>(records.size()));
    file.U32(Crc32(records));
    file.Bytes(records);
    // bytes is not assigned before this point, so a refused bundle leaves its old contents alone.
    bytes = std::move(file.Result());
    return true;
}

bool DecodeResourceFile(std::string_view bytes, ResourceBundle& bundle, std::string& error) {
    // Both sides are cut to the shorter length, so a file that ends inside the magic, even an
    // empty one, goes on to the "cut short" report, while "MZ" is refused here.
    if (bytes.substr(0, kMagic.size()) != kMagic.substr(0, bytes.size())) {
        error = "not a resource file (it does not begin with \"LVWINRES\")";
        return false;
    }
    if (bytes.size() < kHeaderSize) {
        error = "cut short: " + std::to_string(bytes.size()) + " bytes, less than its " +
                std::to_string(kHeaderSize) + "-byte header";
        return false;
    }
    // These 16 bytes are just what the five reads below take, so their results need no test.
    ByteReader header(bytes.substr(kMagic.size(), kHeaderSize - kMagic.size()));
    std::uint16_t version = 0;
    std::uint16_t flags = 0;
    std::uint32_t count = 0;
    std::uint32_t length = 0;
    std::uint32_t checksum = 0;
    header.U16(version);
    header.U16(flags);
    header.U32(count);
    header.U32(length);
    header.U32(checksum);
    // Tested ahead of length and checksum, so a newer file is reported as newer and not as
    // damaged.
    if (version > kResourceFileVersion) {
        error = "format version " + std::to_string(version) +
                " is newer than this program reads (" + std::to_string(kResourceFileVersion) + ")";
        return false;
    }
    if (version == 0) {
        error = "format version 0 does not exist";
        return false;
    }
    if (flags != 0) {
        error = "unknown flags " + std::to_string(flags) + " in the header";
        return false;
    }
    const std::string_view records = bytes.substr(kHeaderSize);
    // Compared before the checksum, which a truncated file would most likely fail too, so that the
    // error names the real cause.
    if (records.size() < length) {
        error = "cut short: the header gives " + std::to_string(length) +
                " bytes of records, the file holds " + std::to_string(records.size());
        return false;
    }
    if (records.size() > length) {
        error = std::to_string(records.size() - length) + " bytes after the records' end";
        return false;
    }
    // The sum covers the records alone. A wrong count in the header gets past it and is found by
    // the loop or the AtEnd test below.
    if (Crc32(records) != checksum) {
        error = "damaged: the records do not match their checksum";
        return false;
    }
    ResourceBundle read;
    ByteReader body(records);
    // count reserves no memory; one that is too high ends in a failed read when the records run
    // out.
    for (std::uint32_t index = 0; index < count; ++index) {
        // Taken before the read moves the position, and counted from the start of the file: after
        // one 11-byte record the next is at 24 + 11 = 35.
        const std::size_t offset = kHeaderSize + body.Position();
        if (!ReadRecord(body, version, read, error)) {
            error = "record " + std::to_string(index + 1) + " at byte " + std::to_string(offset) +
                    ": " + error;
            return false;
        }
    }
    if (!body.AtEnd()) {
        error = "bytes after the last of the header's " + std::to_string(count) + " records";
        return false;
    }
    bundle = std::move(read);
    return true;
}

} // namespace svl
