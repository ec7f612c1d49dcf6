#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/stream.h"

// The engine's own texts (compiler diagnostics, part-of-speech names and the
// like), addressed by a message number and a group, read from the binary
// message file "LVWIN.MNU". Only the file's index is read when it is opened;
// each text is read the first time it is asked for and then kept in memory.
//
// File format (numbers little-endian):
//   Index at offset 0: records of 10 bytes, up to and including one whose
//   group is 0:
//     0  1 byte   not used
//     1  1 byte   group; 0 ends the index
//     2  4 bytes  base: the low 16 bits are the file offset of the group's
//                 offset table
//     6  2 bytes  message count: the number of message slots of every
//                 group; the first non-zero value counts
//     8  2 bytes  spare
//   At each group's base: an offset table of message-count 16-bit entries,
//   one per message number, each the position of that message's text counted
//   from the end of the table (base + 2 * count).
//   Texts: Windows-1252, each ended by a zero byte, at most 254 characters.
// A writer of the format is CMessageCatalogWriter
// (core/message_catalog_writer.h).
class CMessageCatalog {
public:
    // The name under which the engine opens its catalogue.
    static constexpr const char* kFileName = "LVWIN.MNU";

    CMessageCatalog() = default;
    CMessageCatalog(const CMessageCatalog&) = delete;
    CMessageCatalog& operator=(const CMessageCatalog&) = delete;

    // Opens the file `name` in the home area, else in the shared area
    // (core/file_area.h; a member of a package of that directory serves as
    // well) and reads its index, forgetting any catalogue opened before.
    // True when the index was read up to its end record; false when no file
    // was found or the index breaks off, and every look-up then fails. The
    // file stays open.
    bool Open(const CDynString& name);

    // The text of message `number` of `group` in `text`. False when the
    // number is not below the message count (also when no file is open), the
    // group is not in the index or its base is 0, or the file cannot be read.
    // A failed read leaves the file in its error state, so later look-ups
    // that must read fail too; texts read before are still found.
    bool Lookup(std::int32_t number, std::int32_t group, CDynString& text);

    // The name given to the last Open.
    const CDynString& GetFileName() const { return name_; }
    // The number of message slots per group; 0 until an index was read.
    std::uint32_t GetMessageCount() const { return message_count_; }
    // The number of texts read from the file so far.
    std::uint32_t GetLoadedCount() const { return loaded_.GetCount(); }
    // The number of offset tables read so far.
    std::uint32_t GetTableLoads() const { return table_loads_; }

private:
    struct IndexEntry {
        std::uint16_t group = 0;
        std::uint16_t base = 0;
    };
    struct LoadedText {
        std::uint32_t key = 0;
        CDynString text;
    };
    struct BufferDeleter {
        void operator()(std::uint16_t* buffer) const noexcept;
    };

    // Makes `group` current, reading its offset table at `base`; false when
    // the table cannot be read whole.
    bool LoadTable(std::uint32_t group, std::uint32_t base);
    // The position of `key` among the loaded keys, or where it would go.
    std::uint32_t FindKey(std::uint32_t key, bool& found) const;

    std::unique_ptr<CStream> file_;
    CDynString name_;
    CDynArray<IndexEntry> index_;
    std::uint8_t current_group_ = 0;
    std::uint16_t message_count_ = 0;
    std::unique_ptr<std::uint16_t, BufferDeleter> table_;
    // The texts read so far, by ascending key (number + group * message
    // count). Under memory exhaustion texts are read again instead.
    CDynArray<LoadedText> loaded_;
    std::uint32_t table_loads_ = 0;
};

// The engine's one catalogue: empty (every look-up fails) until it is opened.
CMessageCatalog& GlobalMessageCatalog();

// The text of message `number` of `group` from the global catalogue, or
// "***" when it has none.
CDynString GetMessageText(std::int32_t number, std::int32_t group);
