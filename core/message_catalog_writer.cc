/*
 * Collects message texts, from calls or from a source file, and lays them out as one binary
 * catalogue. ReadSource passes each line to AddSourceLine, which sets the count or the current
 * group or hands a message to AddText; the texts gather in a map ordered by group and then number.
 * Write has BuildImage turn that map into a complete image in memory and touches the output file
 * only if this succeeds. A count must be declared before the first text, and BuildImage relies on
 * the map's order to form its groups.
 */
#include "core/message_catalog_writer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "core/little_endian.h"
#include "core/source_line_reader.h"
#include "core/whole_file.h"

namespace {

constexpr std::uint32_t kIndexRecordSize = 10;
constexpr std::uint32_t kLargestGroup = 0xFF;
// One below the largest count, since the count derived from a number is that number plus 1: 65534
// gives 65535, which still fits 16 bits.
constexpr std::uint32_t kLargestNumber = 0xFFFE;
constexpr std::uint32_t kLargestCount = 0xFFFF;
// Bases and text positions are 16-bit.
constexpr std::uint32_t kLargestOffset = 0xFFFF;
// With its zero byte such a text takes 255 bytes, as much as the catalogue's reader fetches for
// one text.
constexpr std::uint32_t kLongestText = 254;
constexpr const char* kMissingText = "***";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads the decimal number at `text[pos]` (digits only) into `value`; false
// when there is none or it exceeds `largest`. `pos` moves past the digits.
bool ParseNumber(const char* text, std::uint32_t& pos, std::uint32_t largest,
                 std::uint32_t& value) {
    const std::uint32_t start = pos;
    std::uint64_t number = 0;
    while (text[pos] >= '0' && text[pos] <= '9') {
        number = number * 10 + static_cast<std::uint32_t>(text[pos] - '0');
        // Testing after each digit keeps a long run of digits from overflowing the 64-bit number.
        // On this return `value` is not set and `pos` stands at the digit that went over the
        // limit.
        if (number > largest) {
            return false;
        }
        ++pos;
    }
    value = static_cast<std::uint32_t>(number);
    return pos > start;
}

// A keyword line: `keyword`, blanks, a number, then nothing but blanks.
// Returns false when the line does not start with the keyword and a blank;
// otherwise true, with `valid` telling whether the number stood alone and
// within `largest`.
bool ParseKeywordLine(const char* text, std::uint32_t pos, const char* keyword,
                      std::uint32_t largest, std::uint32_t& value, bool& valid) {
    const std::size_t length = std::strlen(keyword);
    // The blank is looked at only after the keyword has matched, so the index cannot pass the
    // string's end. "groups 3" and a bare "group" are not keyword lines.
    if (std::strncmp(text + pos, keyword, length) != 0 || !IsBlank(text[pos + length])) {
        return false;
    }
    pos += static_cast<std::uint32_t>(length);
    while (IsBlank(text[pos])) {
        ++pos;
    }
    valid = ParseNumber(text, pos, largest, value);
    while (valid && IsBlank(text[pos])) {
        ++pos;
    }
    // "group 3 x" is still a keyword line, but `valid` becomes false here because something
    // follows the number.
    valid = valid && text[pos] == '\0';
    return true;
}

// The byte of the file image at `at`.
unsigned char* At(std::string& image, std::uint32_t at) {
    // The pointer holds only until the string is resized, so the image must have its full size
    // before anything is stored through it.
    return reinterpret_cast<unsigned char*>(image.data() + at);
}

// One group's offset table and texts as they go into the file.
struct GroupImage {
    std::uint32_t group = 0;
    // Per message number, the text's position within `texts`.
    std::vector<std::uint32_t> positions;
    // The zero-terminated texts, each distinct text once.
    std::string texts;
    // File offsets of the offset table and of the first text; both stay 0 until the layout is
    // chosen.
    std::uint32_t base = 0;
    std::uint32_t texts_at = 0;
};

} // namespace

const char* CatalogWriteStatusText(std::int32_t status) {
    // Takes a plain integer, so a value outside the enumeration is possible and gets the default
    // text.
    switch (status) {
    case CATALOG_WRITE_OK:
        return "no error";
    case CATALOG_WRITE_SYNTAX:
        return "expected a comment, \"count N\", \"group G\" or \"N text\"";
    case CATALOG_WRITE_BAD_GROUP:
        return "group missing or outside 1 to 255";
    case CATALOG_WRITE_BAD_NUMBER:
        return "message number outside 0 to 65534 or not below the count";
    case CATALOG_WRITE_DUPLICATE:
        return "message number given twice in the group";
    case CATALOG_WRITE_TEXT_TOO_LONG:
        return "text longer than 254 characters";
    case CATALOG_WRITE_BAD_TEXT:
        return "text is not UTF-8 of Windows-1252 characters";
    case CATALOG_WRITE_BAD_COUNT:
        return "count outside 1 to 65535, given twice or after a message";
    case CATALOG_WRITE_NO_TEXTS:
        return "no messages to write";
    case CATALOG_WRITE_TOO_LARGE:
        return "texts too large for the catalogue's 16-bit offsets";
    case CATALOG_WRITE_SOURCE_ERROR:
        return "cannot read the source";
    case CATALOG_WRITE_OUTPUT_ERROR:
        return "cannot write the catalogue";
    case CATALOG_WRITE_NO_MEMORY:
        return "out of memory";
    default:
        return "unknown catalogue error";
    }
}

CatalogWriteStatus CMessageCatalogWriter::SetMessageCount(std::int32_t count) {
    // A declared count of 0 stands for none given. A count after the first text is refused because
    // AddText checks numbers only as they arrive, and a text already stored could lie beyond it.
    if (count < 1 || static_cast<std::uint32_t>(count) > kLargestCount || declared_count_ != 0 ||
        !texts_.empty()) {
        return CATALOG_WRITE_BAD_COUNT;
    }
    declared_count_ = static_cast<std::uint32_t>(count);
    return CATALOG_WRITE_OK;
}

CatalogWriteStatus CMessageCatalogWriter::AddText(std::int32_t group, std::int32_t number,
                                                  const CDynString& text) {
    if (group < 1 || static_cast<std::uint32_t>(group) > kLargestGroup) {
        return CATALOG_WRITE_BAD_GROUP;
    }
    // With a declared count of 50 the highest number is 49; without one, any number that still
    // gives a 16-bit count is accepted.
    const std::uint32_t limit = declared_count_ != 0 ? declared_count_ - 1 : kLargestNumber;
    if (number < 0 || static_cast<std::uint32_t>(number) > limit) {
        return CATALOG_WRITE_BAD_NUMBER;
    }
    if (text.GetLength() > kLongestText) {
        return CATALOG_WRITE_TEXT_TOO_LONG;
    }
    try {
        const auto key =
            std::make_pair(static_cast<std::uint32_t>(group), static_cast<std::uint32_t>(number));
        // emplace does not overwrite, so after a duplicate the first text stays.
        if (!texts_.emplace(key, text).second) {
            return CATALOG_WRITE_DUPLICATE;
        }
    } catch (const std::bad_alloc&) {
        return CATALOG_WRITE_NO_MEMORY;
    }
    return CATALOG_WRITE_OK;
}

CatalogWriteStatus CMessageCatalogWriter::AddSourceLine(const CDynString& line) {
    const char* text = line.GetStr();
    std::uint32_t pos = 0;
    while (IsBlank(text[pos])) {
        ++pos;
    }
    // Blank lines and comments are accepted and change nothing.
    if (text[pos] == '\0' || text[pos] == '#') {
        return CATALOG_WRITE_OK;
    }
    std::uint32_t value = 0;
    bool valid = false;
    if (ParseKeywordLine(text, pos, "group", kLargestGroup, value, valid)) {
        // ParseNumber enforces only the upper limit; 0 is refused here because a group of 0 ends
        // the catalogue's index.
        if (!valid || value == 0) {
            return CATALOG_WRITE_BAD_GROUP;
        }
        current_group_ = value;
        return CATALOG_WRITE_OK;
    }
    if (ParseKeywordLine(text, pos, "count", kLargestCount, value, valid)) {
        return valid ? SetMessageCount(static_cast<std::int32_t>(value)) : CATALOG_WRITE_BAD_COUNT;
    }
    // Tested before ParseNumber, so that a line without a number counts as a syntax error and
    // ParseNumber can fail only on a number that is too large.
    if (text[pos] < '0' || text[pos] > '9') {
        return CATALOG_WRITE_SYNTAX;
    }
    if (!ParseNumber(text, pos, kLargestNumber, value)) {
        return CATALOG_WRITE_BAD_NUMBER;
    }
    if (text[pos] != '\0' && !IsBlank(text[pos])) {
        return CATALOG_WRITE_SYNTAX;
    }
    if (current_group_ == 0) {
        return CATALOG_WRITE_BAD_GROUP;
    }
    // Only one blank separates number and text; further blanks belong to the text, so "12"
    // followed by two blanks and "Hi" stores a blank and "Hi". A number alone stores an empty
    // text.
    const std::uint32_t start = text[pos] == '\0' ? pos : pos + 1;
    return AddText(static_cast<std::int32_t>(current_group_), static_cast<std::int32_t>(value),
                   line.Mid(start, line.GetLength() - start));
}

CatalogWriteStatus CMessageCatalogWriter::ReadSource(int area, const CDynString& name) {
    problem_line_ = 0;
    CSourceLineReader source;
    if (!source.Open(area, name)) {
        return CATALOG_WRITE_SOURCE_ERROR;
    }
    std::string line;
    for (;;) {
        CatalogWriteStatus status = CATALOG_WRITE_OK;
        switch (source.Next(line)) {
        case CSourceLineReader::kEnd:
            return CATALOG_WRITE_OK;
        case CSourceLineReader::kReadError:
            status = CATALOG_WRITE_SOURCE_ERROR;
            break;
        case CSourceLineReader::kBadText:
            status = CATALOG_WRITE_BAD_TEXT;
            break;
        case CSourceLineReader::kLine:
            status = AddSourceLine(line.c_str());
            break;
        }
        if (status != CATALOG_WRITE_OK) {
            // Reading stops at the first problem, and the line number is kept for the caller.
            // Texts from earlier lines remain in the writer.
            problem_line_ = source.GetLineNumber();
            return status;
        }
    }
}

CatalogWriteStatus CMessageCatalogWriter::BuildImage(std::string& image) const {
    image.clear();
    if (texts_.empty()) {
        return CATALOG_WRITE_NO_TEXTS;
    }
    std::uint32_t count = declared_count_;
    // Without a declared count the highest number in any group decides: if one group ends at 4 and
    // another at 9, both get 10 slots.
    if (count == 0) {
        for (const auto& [key, text] : texts_) {
            count = std::max(count, key.second + 1);
        }
    }

    std::vector<GroupImage> groups;
    // The map is sorted by group first, so the texts of one group are adjacent and comparing with
    // the last group added is enough.
    for (const auto& [key, text] : texts_) {
        if (groups.empty() || groups.back().group != key.first) {
            groups.emplace_back();
            groups.back().group = key.first;
        }
    }
    // Whatever the layout, the index and every table but the last come
    // before the last table, which must start within the 16-bit offsets:
    // checked before count x groups offsets are laid out.
    const std::uint64_t last_base = std::uint64_t{kIndexRecordSize} * (groups.size() + 1) +
                                    std::uint64_t{2} * count * (groups.size() - 1);
    // Two groups of 100 messages give 10 * 3 + 2 * 100 * 1 = 230, which passes. With 32753
    // messages each it is 30 + 65506 = 65536, one too many.
    if (last_base > kLargestOffset) {
        return CATALOG_WRITE_TOO_LARGE;
    }
    for (GroupImage& group : groups) {
        std::map<std::string, std::uint32_t> stored;
        // Returns the position of a text within the group's texts and appends it only the first
        // time. "Yes", "No", "Yes" get positions 0, 4 and 0 and take 7 bytes.
        auto place = [&group, &stored](const std::string& text) {
            const auto [it, added] =
                stored.emplace(text, static_cast<std::uint32_t>(group.texts.size()));
            if (added) {
                group.texts.append(text);
                group.texts.push_back('\0');
            }
            return it->second;
        };
        group.positions.resize(count);
        // Each number below the count needs a table entry, so unused ones are pointed at the
        // placeholder, stored once per group.
        for (std::uint32_t number = 0; number < count; ++number) {
            const auto it = texts_.find({group.group, number});
            group.positions[number] =
                place(it != texts_.end() ? std::string(it->second.GetStr(), it->second.GetLength())
                                         : std::string(kMissingText));
        }
    }

    // Tables and texts while every table still starts within the first
    // 64 KB; then the remaining tables, then their texts.
    const std::uint32_t table_size = 2 * count;
    const auto group_count = static_cast<std::uint32_t>(groups.size());
    std::uint64_t position = kIndexRecordSize * (group_count + 1);
    std::uint32_t interleaved = 0;
    // A group is placed with its texts only if the tables of all later groups would still fit
    // behind it. With tables of 200 bytes, two groups and 1000 bytes of texts in the first, 30 +
    // 200 + 1000 + 200 = 1430 fits, and the second group starts at 1230. The first group that
    // fails ends this phase for those after it too.
    while (interleaved < group_count &&
           position + table_size + groups[interleaved].texts.size() +
                   std::uint64_t{table_size} * (group_count - interleaved - 1) <=
               kLargestOffset) {
        GroupImage& group = groups[interleaved++];
        group.base = static_cast<std::uint32_t>(position);
        group.texts_at = group.base + table_size;
        position += table_size + group.texts.size();
    }
    // The remaining tables are packed without texts between them, which keeps their bases as low
    // as possible.
    for (std::uint32_t i = interleaved; i < group_count; ++i) {
        groups[i].base = static_cast<std::uint32_t>(position);
        position += table_size;
    }
    for (std::uint32_t i = interleaved; i < group_count; ++i) {
        groups[i].texts_at = static_cast<std::uint32_t>(position);
        position += groups[i].texts.size();
    }
    for (const GroupImage& group : groups) {
        if (group.base > kLargestOffset) {
            return CATALOG_WRITE_TOO_LARGE;
        }
        for (const std::uint32_t at : group.positions) {
            // An entry counts from the end of its own table. If two tables of 200 bytes stand at
            // 30 and 230, the first group's texts start at 430, so its entries begin at 430 - 230
            // = 200. Only the start of a text must be within 16 bits, not its end.
            if (group.texts_at - (group.base + table_size) + at > kLargestOffset) {
                return CATALOG_WRITE_TOO_LARGE;
            }
        }
    }

    image.assign(static_cast<std::size_t>(position), '\0');
    // Runs one past the last group to write the end record, whose group byte stays 0 from the fill
    // above. It carries the count as well.
    for (std::uint32_t i = 0; i <= group_count; ++i) {
        const std::uint32_t record = kIndexRecordSize * i;
        if (i < group_count) {
            image[record + 1] = static_cast<char>(groups[i].group);
            StoreUInt16(At(image, record + 2), groups[i].base);
        }
        StoreUInt16(At(image, record + 6), count);
    }
    for (const GroupImage& group : groups) {
        const std::uint32_t table_end = group.base + table_size;
        for (std::uint32_t number = 0; number < count; ++number) {
            StoreUInt16(At(image, group.base + 2 * number),
                        group.texts_at - table_end + group.positions[number]);
        }
        // Replaces as many bytes as it inserts, so the image keeps its size and the other offsets
        // stay right.
        image.replace(group.texts_at, group.texts.size(), group.texts);
    }
    return CATALOG_WRITE_OK;
}

CatalogWriteStatus CMessageCatalogWriter::Write(int area, const CDynString& name) const {
    std::string image;
    CatalogWriteStatus status = CATALOG_WRITE_NO_MEMORY;
    try {
        // The image is built from strings, vectors and maps, which report exhausted memory by
        // throwing; here that becomes a status like the others.
        status = BuildImage(image);
    } catch (const std::bad_alloc&) {
        status = CATALOG_WRITE_NO_MEMORY;
    }
    if (status != CATALOG_WRITE_OK) {
        return status;
    }
    // Written beside and moved into place: a failed write keeps the
    // catalogue that the engine reads now.
    return ReplaceWholeFile(area, name, image) ? CATALOG_WRITE_OK : CATALOG_WRITE_OUTPUT_ERROR;
}
