#pragma once

#include <cstdint>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "dictionary/table_record.h"
#include "rules/rule_ref.h"

// The record objects of a rule file's four keyed tables. Each carries the
// fields of one record and its key, and packs them into the record's bytes
// and back. Numbers are 16-bit little-endian; a text is its characters and a
// zero byte (an empty text is the zero byte alone); records have no padding
// and no length of their own:
//
//   group record        text
//   source record       kind, group, source                  g + s + 4 bytes
//   image record        kind, compiled code, group,
//                       image length L, the L image bytes    g + L + 7 bytes
//   keyed-rule record   count n, then n times: type, name    2 + (name + 3) each
//
// Statuses (GetStatus), which the owner takes after each read or write:
//  - TBL_MEMORY (15): the buffer could not grow; Pack wrote nothing.
//  - TBL_BAD_WRITE_PARAMETERS (43): the fields do not fit the format (an
//    image of more than 65,535 bytes, more than 65,535 references); Pack
//    wrote nothing and Length is unchanged.
//  - TBL_CORRUPT_FILE (27): a text without its zero byte, or an image or a
//    reference list running past the end of the record; Unpack read nothing
//    beyond it and left the texts, the image and the list empty.
//  - 3000: the reference list could not grow while unpacking.
//
// The table hands Unpack the bytes it read through Reserve (their length
// plus two zero bytes that it appends); the record is those bytes without
// the two, so that a text missing its own zero byte is found damaged rather
// than ended by the table's. Pack reserves exactly what it writes and does
// not change the end that Unpack reads to.

// What the four records share: the buffer as Data, the packed length, the
// key, and the end of the bytes the table read.
class CRuleRecord : public CTableRecord {
public:
    // The buffer.
    unsigned char* Data() override { return Buffer(); }
    // The length written by the last Pack that succeeded; 0 before.
    std::uint32_t Length() override { return packed_length_; }
    CDynString GetKey() override { return key_; }
    void SetKey(CDynString key) override { key_ = key; }
    // CTableRecord::Reserve; `length` less the table's two zero bytes also
    // becomes the end of the record for the next Unpack.
    unsigned char* Reserve(std::uint32_t length) override;

protected:
    // Unpack's frame: status 0, then `read` (CRecordReader&) over the bytes
    // the table read answers 0 or a status; on a status the record is
    // cleared and takes it. Without a buffer the record is damaged.
    template <typename Read> void UnpackWith(Read read);
    // Pack's frame: status 0, the buffer reserved for `size` bytes, which
    // `write` (CRecordWriter&) writes; the packed length is what it wrote.
    // Nothing is written when the buffer cannot grow (TBL_MEMORY).
    template <typename Write> void PackWith(std::uint32_t size, Write write);

private:
    std::uint32_t packed_length_ = 0;
    std::uint32_t read_end_ = 0;
};

// A record of the group table: the group's text (the workbench writes it
// empty, so the record is one zero byte).
class CRuleGroupRecord : public CRuleRecord {
public:
    const CDynString& GetText() const { return text_; }
    void SetText(const CDynString& text) { text_ = text; }

    // Empties the text.
    void Clear() override;
    void Unpack() override;
    void Pack() override;

private:
    CDynString text_;
};

// A record of the rule-source table: the ruleset's kind, its group and its
// source text.
class CRuleSourceRecord : public CRuleRecord {
public:
    const CDynString& GetSource() const { return source_; }
    void SetSource(const CDynString& source) { source_ = source; }
    const CDynString& GetGroup() const { return group_; }
    void SetGroup(const CDynString& group) { group_ = group; }
    std::uint16_t GetKind() const { return kind_; }
    void SetKind(std::uint16_t kind) { kind_ = kind; }

    // Empties the texts; the kind stays.
    void Clear() override;
    void Unpack() override;
    void Pack() override;

private:
    CDynString source_;
    CDynString group_;
    std::uint16_t kind_ = 0;
};

// A record of the compiled-image table: the kind the ruleset had when it
// was compiled, the compiled code (101, or 102 with the debug flag), its
// group and the compiled image.
class CRuleImageRecord : public CRuleRecord {
public:
    static constexpr std::uint32_t kMaxImageLength = 0xFFFF;

    const CBlockDyn& GetImage() const { return image_; }
    void SetImage(const CBlockDyn& image) { image_ = image; }
    const CDynString& GetGroup() const { return group_; }
    void SetGroup(const CDynString& group) { group_ = group; }
    std::uint16_t GetKind() const { return kind_; }
    void SetKind(std::uint16_t kind) { kind_ = kind; }
    std::uint16_t GetCompiledCode() const { return compiled_code_; }
    void SetCompiledCode(std::uint16_t code) { compiled_code_ = code; }

    // Empties the group and the image; kind and compiled code stay.
    void Clear() override;
    void Unpack() override;
    // An image over kMaxImageLength bytes is refused (see the statuses).
    void Pack() override;

private:
    CBlockDyn image_;
    CDynString group_;
    std::uint16_t kind_ = 0;
    std::uint16_t compiled_code_ = 0;
};

// A record of the keyed-rule table: the rule key's references in the order
// they were added.
class CKeyedRuleRecord : public CRuleRecord {
public:
    static constexpr std::uint32_t kMaxReferences = 0xFFFF;

    const CRuleRefList& GetReferences() const { return references_; }
    CRuleRefList& References() { return references_; }

    // Empties the list.
    void Clear() override;
    // References are appended to the list in stored order.
    void Unpack() override;
    // Types are written as their low 16 bits.
    void Pack() override;

private:
    CRuleRefList references_;
};
