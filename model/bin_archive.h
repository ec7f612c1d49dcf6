#pragma once

#include <cstdint>

#include "core/bit_set.h"
#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/value_records.h"
#include "core/wide_string.h"
#include "model/archive_object_table.h"
#include "model/archive_stream.h"
#include "model/byte_array.h"
#include "model/node_ref.h"
#include "rulelang/vocabulary/attr_spec.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/attr_value_list.h"

class CAttrValueMap;
class CGroupRefs;
class CNodePathRef;
class CNodeRefArray;
class CRootGlobals;
class CSentenceRecordRef;
class CStringPairList;
class CTransChoiceArray;
class CTransChoiceRef;
class CTransEntryRef;
class CTransProxy;
class CTransProxyArray;

// Status words of a binary archive.
enum ArchiveStatus : std::int32_t {
    kArchiveOk = 0,
    // The stream ended, or refused bytes, before the encoding did.
    kArchiveShortRead = 3101,
    // The stream did not take every byte written.
    kArchiveShortWrite = 3102,
    // A node or candidate kind that no class has.
    kArchiveUnknownKind = 3103,
    // A bit set stored with another size than the set read into.
    kArchiveBadBitSet = 3104,
    // A group with more referents than a group holds.
    kArchiveTooManyReferents = 3105,
    // A count or length larger than the bytes left in the stream.
    kArchiveCountTooLarge = 3106,
    // Objects nested deeper than kMaxNesting.
    kArchiveTooDeep = 3107,
    // Links that do not make a tree, or a choice whose arrays disagree.
    kArchiveBadStructure = 3108,
};

// Writes parse trees, with the translation choices and candidates,
// entries, attribute values and sets that hang from them, to a byte stream
// and reads them back. A node that several links name is written once and
// read back as one shared node; candidates, choices, entries, maps and sets
// are written by value wherever they are met. The stream holds exactly the
// encodings, in order, with no header; numbers are little-endian.
//
// An archive is made over a stream for one direction, of one tree or one
// set of trees: nodes are identified within one archive only. In the
// stream a node is named by a number the writing archive gives out in the
// order it meets nodes (1, 2, ...); 0 is no node.
//
// Reading checks what it reads, since the bytes may come from another
// process: a short stream, an unknown kind, a bit set of the wrong size,
// too many referents, a count larger than the bytes left, nesting deeper
// than kMaxNesting, links that do not make a tree. The first failure sets
// the status (ArchiveStatus, or 3000 when memory ran out) and ends the
// archive's work: later operations do nothing, a value being read is left
// empty, and every node of the failed read gives up its links, so no
// half-read tree survives. A failed write sets the status as well.
class CBinArchive {
public:
    // How deeply objects (nodes, choices, candidates) may nest; a sibling
    // chain nests one level per node.
    static constexpr std::uint32_t kMaxNesting = 3000;

    // An archive over `stream`, which must outlive it and which nothing
    // else reads, writes or moves while the archive works on it: the
    // archive asks its end and position once and counts from there.
    explicit CBinArchive(CArchiveStream& stream) : stream_(stream) {}
    CBinArchive(const CBinArchive&) = delete;
    CBinArchive& operator=(const CBinArchive&) = delete;

    // kArchiveOk, or what ended the archive's work.
    std::int32_t GetStatus() const { return status_; }
    bool Failed() const { return status_ != kArchiveOk; }

    // Numbers: 1 byte, 4 bytes signed, 4 bytes unsigned. A read that the
    // stream cannot deliver whole, or that follows a failure, leaves `value`
    // as it was.
    CBinArchive& ReadByte(std::uint8_t& value);
    CBinArchive& WriteByte(std::uint8_t value);
    CBinArchive& ReadInt32(std::int32_t& value);
    CBinArchive& WriteInt32(std::int32_t value);
    CBinArchive& ReadUInt32(std::uint32_t& value);
    CBinArchive& WriteUInt32(std::uint32_t value);
    // A text: its length in 4 bytes, then its characters.
    CBinArchive& ReadString(CDynString& text);
    CBinArchive& WriteString(const CDynString& text);
    // A 16-bit text: its count of characters in 4 bytes, then the
    // characters, 2 bytes each. A count of 0 or less reads as the empty
    // text; a count larger than the bytes left ends the archive's work
    // (kArchiveCountTooLarge) before anything is allocated. A character 0
    // ends the text read.
    CBinArchive& ReadWideString(CWideString& text);
    CBinArchive& WriteWideString(const CWideString& text);

    // A node handle: its status, the node's number and, the first time the
    // node is met, its archive kind and its fields (CParseNode::Save). On
    // reading, a number met before shares that node; a new one makes an
    // empty node of the kind and lets it Load its fields.
    CBinArchive& ReadObject(CNodeRef& node);
    CBinArchive& WriteObject(const CNodeRef& node);

    // The building blocks. Arrays and lists are read by clearing them,
    // reading the count, sizing them to it, reading the status word and
    // then the elements.
    CBinArchive& Read(CBitSet& set);
    CBinArchive& Write(const CBitSet& set);
    CBinArchive& Read(CAttrValue& value);
    CBinArchive& Write(const CAttrValue& value);
    CBinArchive& Read(CAttrValueMap& map);
    CBinArchive& Write(const CAttrValueMap& map);
    CBinArchive& Read(CDynIntArray& array);
    CBinArchive& Write(const CDynIntArray& array);
    CBinArchive& Read(CByteArray& array);
    CBinArchive& Write(const CByteArray& array);
    // A list of texts: the count, then each text as ReadString has it.
    CBinArchive& Read(CDynStringArray& texts);
    CBinArchive& Write(const CDynStringArray& texts);
    // A dictionary selection: the count, the status word, then per
    // dictionary its number in 4 bytes and its flag in 1 byte.
    CBinArchive& Read(CDynPairArray& selection);
    CBinArchive& Write(const CDynPairArray& selection);
    CBinArchive& Read(CAttrValueList& list);
    CBinArchive& Write(const CAttrValueList& list);
    CBinArchive& Read(CAttrSpec& spec);
    CBinArchive& Write(const CAttrSpec& spec);
    CBinArchive& Read(CAttrSpecList& list);
    CBinArchive& Write(const CAttrSpecList& list);
    CBinArchive& Read(CNodeRefArray& array);
    CBinArchive& Write(const CNodeRefArray& array);
    CBinArchive& Read(CRootGlobals& globals);
    CBinArchive& Write(const CRootGlobals& globals);
    CBinArchive& Read(CGroupRefs& refs);
    CBinArchive& Write(const CGroupRefs& refs);
    CBinArchive& Read(CTransEntryRef& entry);
    CBinArchive& Write(const CTransEntryRef& entry);
    CBinArchive& Read(CTransChoiceRef& choice);
    CBinArchive& Write(const CTransChoiceRef& choice);
    CBinArchive& Read(CTransChoiceArray& words);
    CBinArchive& Write(const CTransChoiceArray& words);
    CBinArchive& Read(CTransProxyArray& candidates);
    CBinArchive& Write(const CTransProxyArray& candidates);
    // One candidate slot: the archive kind of the candidate it holds (0 for
    // none), then the candidate's own fields.
    CBinArchive& Read(CTransProxy& candidate);
    CBinArchive& Write(const CTransProxy& candidate);

    // The objects the engine's sentence, debugger, vocabulary and
    // dictionary methods exchange with their hosts.
    //
    // A sentence: 1 byte, 1 when a body follows; the handle's status; with
    // a body, the pairs (count, status word, then each pair's two texts)
    // and the label text.
    CBinArchive& Read(CStringPairList& sentence);
    CBinArchive& Write(const CStringPairList& sentence);
    // A sentence record: 1 byte, 1 when a body follows; the handle's
    // status; with a body, the record's text form (CSentenceRecordRef::
    // ToText) as one text. A tree kept in its tree tables comes back as
    // that form brings it back.
    CBinArchive& Read(CSentenceRecordRef& record);
    CBinArchive& Write(const CSentenceRecordRef& record);
    // A node path: 1 byte, 1 when a body follows; the handle's status;
    // with a body, the step count (at most CNodePathRef::kMaxPathSteps,
    // else kArchiveBadStructure) and per step its operation in 4 bytes, its
    // node type and its child index in 1 byte each.
    CBinArchive& Read(CNodePathRef& path);
    CBinArchive& Write(const CNodePathRef& path);
    // The value records, their fields in order: texts as ReadString has
    // them, numbers in 4 bytes, flags in 1 byte.
    CBinArchive& Read(CStringPair& pair);
    CBinArchive& Write(const CStringPair& pair);
    CBinArchive& Read(CStringCodeFlag& item);
    CBinArchive& Write(const CStringCodeFlag& item);
    CBinArchive& Read(CStringFlag& item);
    CBinArchive& Write(const CStringFlag& item);
    // Name, location flag, description, source language, target language,
    // modifiable, journal and enabled flags.
    CBinArchive& Read(CDictDescriptor& descriptor);
    CBinArchive& Write(const CDictDescriptor& descriptor);

    // For the classes that read themselves: ends the archive's work with
    // `status` unless it has ended already.
    void Fail(std::int32_t status);
    // The head of a copy-on-write handle: 1 byte, 1 when a body follows,
    // then the handle's status. Reading answers whether a body follows
    // (false once the archive has failed) and gives the status (0 once it
    // has failed).
    bool ReadHandleHead(std::int32_t& status);
    CBinArchive& WriteHandleHead(bool hasBody, std::int32_t status);
    // Reads a count of elements that take at least `leastBytes` bytes each
    // in the stream; false, with kArchiveCountTooLarge, when the stream
    // cannot hold that many.
    bool ReadCount(std::uint32_t& count, std::uint32_t leastBytes);

    // Counts one level of nesting for as long as it lives; the archive
    // fails with kArchiveTooDeep when the levels exceed kMaxNesting.
    class Nesting {
    public:
        explicit Nesting(CBinArchive& archive);
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { --archive_.depth_; }
        // False when the level is one too many.
        bool Allowed() const { return !archive_.Failed(); }

    private:
        CBinArchive& archive_;
    };

private:
    void ReadBytes(void* buffer, std::uint32_t count);
    void WriteBytes(const void* buffer, std::uint32_t count);
    // The bytes between the position and the end of the stream.
    std::uint32_t BytesLeft();
    // Counts `count` bytes read or written off the bytes left.
    void CountOff(std::uint32_t count);
    // An array or list whose elements take at least `leastBytes` bytes each
    // in the stream: clears it, reads the count, sizes it, reads the status
    // and then each element with readAt(index). The array is left empty on
    // failure.
    template <typename Array, typename ReadAt>
    CBinArchive& ReadArray(Array& array, std::uint32_t leastBytes, ReadAt readAt);
    // The count, the status, then each element with writeAt(index).
    template <typename Array, typename WriteAt>
    CBinArchive& WriteArray(const Array& array, WriteAt writeAt);

    // The node of a new number: an empty node of `kind`, entered under `id`
    // and loaded.
    CNodeRef ReadNewNode(std::uint32_t id);
    // After a top-level read: fails with kArchiveBadStructure unless the
    // nodes read make trees.
    void CheckNodes();
    // After a failure: every node of the failed top-level read gives up
    // its links; trees read before stay as they were.
    void BreakNodes();

    CArchiveStream& stream_;
    CArchiveObjectTable objects_;
    std::int32_t status_ = kArchiveOk;
    std::uint32_t depth_ = 0;
    std::uint32_t next_id_ = 1;
    // The first table entry of the current top-level read.
    std::uint32_t read_start_ = 0;
    bool broken_ = false;
    // The bytes left, once BytesLeft has asked the stream.
    std::uint32_t bytes_left_ = 0;
    bool bytes_left_known_ = false;
};
