/*
 * Exercises CBinArchive on node trees and the values they carry, over memory, files and small test
 * streams. The first helpers build a sample sentence and turn trees into bytes and back; later
 * ones write streams field by field, sound or damaged. Trees are compared by shape, by the bytes
 * they give when written again and by reference counts, since a node mentioned more than once must
 * come back as one shared node. An archive keeps its node numbers and its failure from call to
 * call, so some tests make several reads through one archive. The failure tests also check what is
 * left in the target.
 */
#include "model/bin_archive.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/win32_file.h"
#include "model/attr_value_map.h"
#include "model/aux_node.h"
#include "model/boundary_node.h"
#include "model/compound_trans.h"
#include "model/empty_node.h"
#include "model/feature_bits.h"
#include "model/file_archive_stream.h"
#include "model/group_node.h"
#include "model/memory_archive_stream.h"
#include "model/number_node.h"
#include "model/punct_node.h"
#include "model/root_globals.h"
#include "model/root_node.h"
#include "model/string_node.h"
#include "model/tests/archive_compose.h"
#include "model/tests/test_text.h"
#include "model/trans_choice_ref.h"
#include "model/trans_proxy.h"
#include "model/word_node.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Save(const CNodeRef& node) {
    return Compose([&](CBinArchive& archive) { archive.WriteObject(node); });
}

// Reads one node from `bytes`; the archive's status goes to `status`.
CNodeRef Load(const Bytes& bytes, std::int32_t& status) {
    CMemoryArchiveStream stream(bytes);
    CBinArchive archive(stream);
    CNodeRef node;
    archive.ReadObject(node);
    status = archive.GetStatus();
    return node;
}

// Besides text, part of speech and language, the entry gets a member index, attribute specs, a map
// value and a leading word, so that later checks can notice one lost on the way.
CTransEntryRef Literal(const char* text, std::uint8_t partOfSpeech, std::int32_t language) {
    CTransEntryRef entry;
    entry.MakeLiteral(CDynString(text), partOfSpeech, true, language);
    entry.SetMemberIndex(2);
    entry.AttrSpecsRef().Parse(CDynString("+Gender=Masc,3+Separable"));
    entry.AttrValueMapRef().Set(kAttrNumber, CAttrValue(1015));
    entry.AttrValueMapRef().SetLeadingWord(77);
    return entry;
}

// A word with two pair candidates and a compound of two words.
CNodeRef Word(const char* source, const char* target) {
    CTransChoiceRef choice;
    choice.AddCandidate(
        CTransProxy(Literal(source, kPosNoun, 1001), Literal(target, kPosNoun, 1000)));
    // The second entry is empty, so this candidate also carries the form of an entry that is not
    // there.
    choice.AddCandidate(CTransProxy(Literal(source, kPosVerb, 1001), CTransEntryRef()));
    CTransChoiceRef part;
    part.Reset({CDynString(source), kPosAdjective, 0, CDynString(target), 1001, 1000});
    CTransProxy compound;
    compound.AppendCompound(part);
    compound.AppendCompound(part);
    choice.AddCandidate(compound);
    const CNodeRef node = MakeWordNode(choice);
    node.SetSynthAttr(Side(0), kAttrWord, CAttrValue(CDynString(source)));
    return node;
}

// START, a noun phrase of two words whose head is its referent, a number, a
// comma, a string node, an auxiliary for the head, END; a global cell set.
struct Sentence {
    CNodeRef root = MakeRootNode();
    CNodeRef head = Word("casa", "house");

    Sentence() {
        // `head` is the referent here and becomes the phrase's second child below, so the stream
        // has to mention one node in two places.
        const CNodeRef phrase = MakeGroupNode(kNodeNounPhrase, head);
        phrase.AppendChild(Word("la", "the"));
        phrase.AppendChild(head);
        phrase.SetSynthAttr(Side(1), kAttrHuman, CAttrValue(1070));
        root.AppendChild(MakeBoundaryNode(true));
        root.AppendChild(phrase);
        root.AppendChild(MakeNumberNode(CDynString("21st"), 1000));
        root.AppendChild(MakePunctNode(CDynString(",")));
        root.AppendChild(MakeStringNode(CDynString("x y")));
        // The auxiliary reaches `head` by an index into the root's node references, which is why
        // the root is passed in and must exist first.
        root.AppendChild(MakeAuxNode(root, head, CAuxNode::kSubjectPronoun));
        root.AppendChild(MakeBoundaryNode(false));
        root.SetGlobal(3, CAttrValue(CDynString("g")));
    }
};

// The node classes and texts of the subtree, in document order.
std::vector<std::string> Shape(const CNodeRef& node) {
    // One line holds the node's kind, child count and two texts. The node's own line comes first,
    // then all the lines of each child in turn.
    std::vector<std::string> shape{std::to_string(node.GetArchiveKind()) + " " +
                                   std::to_string(node.GetChildCount()) + " " +
                                   Text(node.ToText()) + " " + Text(node.GetText())};
    // The handle is passed to itself: it moves on from the node it holds to the next sibling, and
    // is empty after the last one.
    for (CNodeRef child = node.GetFirstChild(); !child.IsEmpty(); child.SetToNextSiblingOf(child)) {
        // The walk follows only first-child and next-sibling links, so a wrong parent link would
        // go unnoticed without this check.
        EXPECT_TRUE(child.GetParent().IsSame(node));
        for (const std::string& line : Shape(child)) {
            shape.push_back(line);
        }
    }
    return shape;
}

// A stream that takes nothing.
class RefusingStream : public CArchiveStream {
public:
    std::uint32_t Read(void*, std::uint32_t) override { return 0; }
    std::uint32_t Write(const void*, std::uint32_t) override { return 0; }
    void Seek(std::uint32_t) override {}
    std::uint32_t Tell() const override { return 0; }
    std::uint32_t GetLength() const override { return 0; }
};

} // namespace

TEST(BinArchiveTest, BuildingBlocksHaveTheirByteForms) {
    EXPECT_EQ(Compose([](CBinArchive& a) { a.WriteString(CDynString("abc")); }),
              (Bytes{3, 0, 0, 0, 'a', 'b', 'c'}));
    EXPECT_EQ(Compose([](CBinArchive& a) { a.WriteString(CDynString()); }), (Bytes{0, 0, 0, 0}));
    // An empty link is a four-byte 0 and then the node number 0. Numbers start at 1, which leaves
    // 0 free to mean no node.
    EXPECT_EQ(Compose([](CBinArchive& a) { a.WriteObject(CNodeRef()); }), Bytes(8, 0));
    // A value without text takes 13 bytes, with the number in the last four. The size worked out
    // for the root's globals, 32 * 13, counts on this.
    EXPECT_EQ(Compose([](CBinArchive& a) { a.Write(CAttrValue(5)); }),
              (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}));
    // Numbers stand low byte first and without padding: 4 + 1 + 4 bytes.
    EXPECT_EQ(
        Compose([](CBinArchive& a) { a.WriteInt32(-2).WriteByte(7).WriteUInt32(0x01020304); }),
        (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 7, 4, 3, 2, 1}));

    CFeatureBits features;
    features.SetBit(9, true);
    // After a status of 0 come the bit count 32, a 1 for a buffer that is there, its length of 4
    // bytes and the bit count once more. Bit 9 is bit 1 of byte 1, hence the 2 in the second
    // buffer byte.
    EXPECT_EQ(Compose([&](CBinArchive& a) { a.Write(features); }),
              (Bytes{0, 0, 0, 0, 32, 0, 0, 0, 1, 4, 0, 0, 0, 32, 0, 0, 0, 0, 2, 0, 0}));
    // While no bit has been set there is no buffer: its byte is 0 and the form ends there.
    EXPECT_EQ(Compose([](CBinArchive& a) { a.Write(CFeatureBits()); }),
              (Bytes{0, 0, 0, 0, 32, 0, 0, 0, 0}));
    EXPECT_EQ(Compose([](CBinArchive& a) { a.Write(CAttrValueMap()); }), (Bytes{0, 0, 0, 0, 0}));
}

TEST(BinArchiveTest, BuildingBlocksReadBackWhatWasWritten) {
    CFeatureBits features;
    features.SetBit(31, true);
    // The statuses of 3000 must come back inside the values, while the archive's own status stays
    // kArchiveOk.
    features.SetStatus(3000);
    CAttrValueMap map;
    map.Set(kAttrWord, CAttrValue(CDynString("casa")));
    map.Set(66, CAttrValue::FromFields(3, 9, CDynString("t"), 0xABCD));
    map.SetLeadingWord(12);
    CDynIntArray scores;
    scores.Add(-5);
    // 70000 does not fit in 16 bits and -5 needs its sign, so a narrower or unsigned element would
    // show.
    scores.Add(70000);
    scores.SetStatus(3000);
    CAttrSpecList specs;
    specs.Parse(CDynString("+A=1,x+B"));

    const Bytes bytes = Compose([&](CBinArchive& a) {
        a.Write(features).Write(map).Write(scores).Write(specs).WriteString(CDynString("é"));
    });
    CMemoryArchiveStream stream(bytes);
    CBinArchive archive(stream);
    CFeatureBits features2;
    CAttrValueMap map2;
    CDynIntArray scores2;
    CAttrSpecList specs2;
    CDynString text;
    // The byte forms carry no type names, so the reads must follow the order of the writes; two of
    // them swapped would take one value's bytes for another's.
    archive.Read(features2).Read(map2).Read(scores2).Read(specs2).ReadString(text);
    ASSERT_EQ(archive.GetStatus(), kArchiveOk);
    EXPECT_TRUE(features2 == features);
    EXPECT_EQ(features2.GetStatus(), 3000);
    EXPECT_EQ(Text(map2.Get(kAttrWord).ToText()), "casa");
    const CAttrValue odd = map2.Get(66);
    EXPECT_EQ(odd.GetKind(), 3u);
    EXPECT_EQ(odd.GetNumberField(), 9);
    EXPECT_EQ(Text(odd.GetTextField()), "t");
    EXPECT_EQ(odd.GetOwnerWord(), 0xABCDu);
    EXPECT_EQ(map2.GetLeadingWord(), 12u);
    ASSERT_EQ(scores2.GetCount(), 2u);
    EXPECT_EQ(scores2.ElementAt(0), -5);
    EXPECT_EQ(scores2.ElementAt(1), 70000);
    EXPECT_EQ(scores2.GetStatus(), 3000);
    EXPECT_TRUE(specs2.Equals(specs));
    EXPECT_EQ(Text(text), "é");
    EXPECT_EQ(stream.Tell(), bytes.size()) << "every byte read, none more";
}

TEST(BinArchiveTest, EachNodeStandsOnceAndLaterMentionsAreItsNumber) {
    const CNodeRef root = MakeRootNode();
    root.AppendChild(MakeBoundaryNode(true));
    root.AppendChild(MakeBoundaryNode(false));
    const Bytes bytes = Save(root);

    // Root: head 9, base 8, three empty links 24, the first child, the
    // reference array 8, the globals 4 + 32 * 13. START: head 9, base 8,
    // parent 8, END inline, two empty links, flag 1. END: head 9, base 8,
    // four links 32, flag 1.
    const std::size_t end = 9 + 8 + 32 + 1;
    // 9 + 8 + 8 + 50 + 16 + 1 = 92. END's 50 bytes lie inside START's, in the place of its
    // next-sibling link, because that is where END is first mentioned.
    const std::size_t start = 9 + 8 + 8 + end + 16 + 1;
    // In numbers: 41 + 92 + 8 + 420 = 561 bytes.
    ASSERT_EQ(bytes.size(), 9 + 8 + 24 + start + 8 + 4 + 32 * 13);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9), (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 7}));
    const std::size_t startAt = 9 + 8 + 24;
    EXPECT_EQ(Bytes(bytes.begin() + startAt, bytes.begin() + startAt + 9),
              (Bytes{0, 0, 0, 0, 2, 0, 0, 0, 8}));
    // Past the 9-byte head and the 8 base bytes stands START's first link, the parent. The root
    // has been met already, so its number is enough and no second body follows.
    EXPECT_EQ(Bytes(bytes.begin() + startAt + 17, bytes.begin() + startAt + 25),
              (Bytes{0, 0, 0, 0, 1, 0, 0, 0}))
        << "START's parent is the root's number";
    EXPECT_EQ(bytes[startAt + start - 1], 1) << "START's flag";
}

TEST(BinArchiveTest, ATreeReadsBackWithItsClassesTextsLinksAndSharedNodes) {
    const Sentence sentence;
    const Bytes bytes = Save(sentence.root);
    std::int32_t status = -1;
    const CNodeRef copy = Load(bytes, status);
    ASSERT_EQ(status, kArchiveOk);
    ASSERT_FALSE(copy.IsEmpty());

    EXPECT_EQ(Shape(copy), Shape(sentence.root));
    // Equal bytes also cover fields that Shape leaves out, and show that nodes are numbered in the
    // same order each time.
    EXPECT_EQ(Save(copy), bytes) << "written again, the copy gives the same bytes";

    // Children count from 1: START is 1, the phrase 2 and the auxiliary 6.
    const CNodeRef phrase = copy.GetChild(2);
    const CNodeRef head = phrase.GetChild(2);
    EXPECT_TRUE(phrase.GetPrimaryRef().IsSame(head)) << "the referent is the child itself";
    const auto* aux = dynamic_cast<const CAuxNode*>(copy.GetChild(6).GetNode());
    ASSERT_NE(aux, nullptr);
    // Both the index in the auxiliary and the root's array of references must survive for this to
    // lead to the head.
    EXPECT_TRUE(copy.GetNodeRefAttr(aux->GetIndex()).IsSame(head));
    EXPECT_EQ(Text(copy.GetGlobal(3).ToText()), "g");
    EXPECT_EQ(Text(head.GetTransChoice().ToText()), Text(sentence.head.GetTransChoice().ToText()));
    EXPECT_EQ(head.GetEntry(Side(0)).GetMemberIndex(), 2);
    // Load's archive is gone by now. Beyond the handles inside the trees, each side has one of its
    // own, `head` here and `sentence.head` there; another handle kept on one side would upset the
    // comparison.
    EXPECT_EQ(head->GetRefCount(), sentence.head->GetRefCount())
        << "the handles rebuild the counts";
}

TEST(BinArchiveTest, TwoReadsOfTheSameBytesGiveIndependentTrees) {
    const Bytes bytes = Save(Sentence().root);
    std::int32_t status = -1;
    const CNodeRef first = Load(bytes, status);
    const CNodeRef second = Load(bytes, status);
    ASSERT_EQ(status, kArchiveOk);
    EXPECT_FALSE(first.IsSame(second));
    // A node or global cell shared by the two trees would make this change show in `second`.
    first.SetGlobal(3, CAttrValue(1));
    EXPECT_EQ(Text(second.GetGlobal(3).ToText()), "g");
}

TEST(BinArchiveTest, EveryNodeKindComesBackAsItsClass) {
    for (std::uint8_t kind = 0; kind <= kLastArchiveKind; ++kind) {
        // A node made from its kind alone, with nothing filled in, must already survive the round
        // trip.
        const CNodeRef node = MakeEmptyNode(kind);
        ASSERT_FALSE(node.IsEmpty());
        std::int32_t status = -1;
        const CNodeRef copy = Load(Save(node), status);
        EXPECT_EQ(status, kArchiveOk);
        EXPECT_EQ(copy.GetArchiveKind(), kind);
        EXPECT_EQ(copy.GetNodeType(), node.GetNodeType());
    }
    EXPECT_TRUE(MakeEmptyNode(kLastArchiveKind + 1).IsEmpty());
}

TEST(BinArchiveTest, AFileStreamCarriesATree) {
    const TempDirectory dir;
    const CDynString name = (dir / "tree.bin").c_str();
    const Sentence sentence;
    {
        // The writer's file, stream and archive live only in this block, so they are gone before
        // the same name is opened for reading below.
        CWin32File file(name, false, true, true);
        file.Create();
        CFileArchiveStream stream(file);
        CBinArchive archive(stream);
        archive.WriteObject(sentence.root);
        EXPECT_EQ(archive.GetStatus(), kArchiveOk);
    }
    CWin32File file(name, false, false, true);
    ASSERT_EQ(file.OpenExisting(), 0);
    CFileArchiveStream stream(file);
    CBinArchive archive(stream);
    CNodeRef copy;
    archive.ReadObject(copy);
    ASSERT_EQ(archive.GetStatus(), kArchiveOk);
    EXPECT_EQ(Shape(copy), Shape(sentence.root));

    CNodeRef more;
    // Even a link to no node takes eight bytes, so a further read at the end of the file cannot
    // pass for an empty node.
    archive.ReadObject(more);
    EXPECT_EQ(archive.GetStatus(), kArchiveShortRead) << "the file has ended";
    EXPECT_TRUE(more.IsEmpty());
}

// A number the stream cannot deliver whole leaves its target as it was: a
// request cut short names no value, not the bytes that came.
TEST(BinArchiveTest, ANumberReadShortLeavesItsTargetAsItWas) {
    {
        CMemoryArchiveStream stream({0x01, 0x02});
        CBinArchive archive(stream);
        std::int32_t value = 77;
        archive.ReadInt32(value);
        EXPECT_EQ(archive.GetStatus(), kArchiveShortRead);
        EXPECT_EQ(value, 77);
    }
    {
        CMemoryArchiveStream stream({0x01, 0x02, 0x03});
        CBinArchive archive(stream);
        std::uint32_t value = 77;
        archive.ReadUInt32(value);
        EXPECT_EQ(value, 77u);
        // The failure stays with the archive, so a read of a single byte is refused as well.
        std::uint8_t byte = 9;
        archive.ReadByte(byte);
        EXPECT_EQ(byte, 9) << "a read after a failure changes nothing either";
    }
    {
        CMemoryArchiveStream stream;
        CBinArchive archive(stream);
        std::uint8_t byte = 9;
        archive.ReadByte(byte);
        EXPECT_EQ(archive.GetStatus(), kArchiveShortRead);
        EXPECT_EQ(byte, 9);
    }
}

TEST(BinArchiveTest, AStreamThatTakesNothingFailsTheWrite) {
    RefusingStream stream;
    CBinArchive archive(stream);
    archive.WriteObject(Sentence().root);
    EXPECT_EQ(archive.GetStatus(), kArchiveShortWrite);
}

TEST(BinArchiveTest, AFileOpenedForReadingFailsTheWrite) {
    const TempDirectory dir;
    dir.Write("tree.bin", "old");
    CWin32File file(CDynString((dir / "tree.bin").c_str()), false, false, true);
    ASSERT_EQ(file.OpenExisting(), 0);
    CFileArchiveStream stream(file);
    CBinArchive archive(stream);
    archive.WriteObject(Sentence().root);
    EXPECT_EQ(archive.GetStatus(), kArchiveShortWrite);
    // The refusal shows as 0 bytes taken, the same answer RefusingStream gives.
    EXPECT_EQ(stream.Write("x", 1), 0u);
}

namespace {

// A stream over bytes in memory that counts how often it is asked its end
// and position.
class CountingStream : public CArchiveStream {
public:
    explicit CountingStream(Bytes bytes) : bytes_(std::move(bytes)) {}
    std::uint32_t Read(void* buffer, std::uint32_t count) override {
        return bytes_.Read(buffer, count);
    }
    std::uint32_t Write(const void* buffer, std::uint32_t count) override {
        return bytes_.Write(buffer, count);
    }
    void Seek(std::uint32_t position) override { bytes_.Seek(position); }
    std::uint32_t Tell() const override {
        ++questions_;
        return bytes_.Tell();
    }
    std::uint32_t GetLength() const override {
        ++questions_;
        return bytes_.GetLength();
    }
    std::uint32_t GetQuestions() const { return questions_; }

private:
    CMemoryArchiveStream bytes_;
    // Mutable because Tell and GetLength are const. Both add to this one counter, so it gives only
    // their sum.
    mutable std::uint32_t questions_ = 0;
};

} // namespace

TEST(BinArchiveTest, TheStreamIsAskedItsEndOnce) {
    const Sentence sentence;
    const CNodeRef word = Word("ya", "already");
    // Compose writes to a stream of its own, so the counter is still 0 when the reading begins.
    // The second object must bring no new questions: the archive has to keep count of the bytes
    // left by itself.
    CountingStream stream(
        Compose([&](CBinArchive& a) { a.WriteObject(sentence.root).WriteObject(word); }));
    CBinArchive archive(stream);
    CNodeRef first;
    CNodeRef second;
    archive.ReadObject(first).ReadObject(second);
    ASSERT_EQ(archive.GetStatus(), kArchiveOk);
    EXPECT_EQ(Shape(first), Shape(sentence.root));
    EXPECT_EQ(Shape(second), Shape(word));
    EXPECT_EQ(stream.GetQuestions(), 2u) << "the end and the position, once";
}

TEST(BinArchiveTest, TheBytesLeftGoDownWithEveryByteRead) {
    // A text of 2 characters, then one whose length is `second`, then 4
    // bytes: the second fits when it is at most 4 long.
    for (const std::uint32_t second : {4U, 5U}) {
        CMemoryArchiveStream stream(Compose([&](CBinArchive& a) {
            a.WriteString(CDynString("ab")).WriteUInt32(second).WriteUInt32(0);
        }));
        CBinArchive archive(stream);
        CDynString text;
        archive.ReadString(text).ReadString(text);
        // The stream is 4 + 2 + 4 + 4 = 14 bytes long, with 4 left after the second length.
        // Measured against all 14, a length of 5 would pass; it is refused only if the 10 bytes
        // already read have been taken off.
        EXPECT_EQ(archive.GetStatus(), second == 4 ? kArchiveOk : kArchiveCountTooLarge) << second;
    }
}

namespace {

// The pieces of hand-made streams.
void Link(CBinArchive& a, std::uint32_t id) {
    a.WriteInt32(0).WriteUInt32(id);
}

// A node's reference, kind and base fields up to the links.
void NodeHead(CBinArchive& a, std::uint32_t id, std::uint8_t kind, std::int32_t children) {
    Link(a, id);
    // The child count is written as given, whether or not that many children follow; some damaged
    // streams depend on this.
    a.WriteByte(kind).WriteInt32(0).WriteInt32(children);
}

// A node of `kind` with no links, as far as its own fields.
void LoneNode(CBinArchive& a, std::uint8_t kind) {
    NodeHead(a, 1, kind, 0);
    // The four links are, in order, parent, next sibling, previous sibling and first child.
    // Hand-made nodes below keep to this order.
    for (int link = 0; link < 4; ++link) {
        Link(a, 0);
    }
}

void EmptyMaps(CBinArchive& a) {
    a.Write(CAttrValueMap()).Write(CAttrValueMap());
}

// A word whose choice holds `candidates` candidates, written by `write`,
// followed by the excluded flags and scores given.
void WordWithChoice(CBinArchive& a, std::uint32_t candidates,
                    const std::function<void(CBinArchive&)>& write, std::uint32_t flags) {
    LoneNode(a, 1);
    a.WriteByte(1).WriteInt32(0).WriteInt32(0);
    a.WriteUInt32(candidates).WriteInt32(0);
    write(a);
    // Flags and scores are two lists of `flags` entries, each behind its own count. Passing a
    // number other than `candidates` makes them disagree with the candidates written above.
    a.WriteUInt32(flags).WriteInt32(0);
    for (std::uint32_t i = 0; i < flags; ++i) {
        a.WriteByte(0);
    }
    a.WriteUInt32(flags).WriteInt32(0);
    for (std::uint32_t i = 0; i < flags; ++i) {
        a.WriteInt32(0);
    }
    a.WriteUInt32(0).WriteUInt32(0);
}

// A chain of `depth` nodes, each the only child of the one before.
Bytes Chain(std::uint32_t depth) {
    return Compose([&](CBinArchive& a) {
        // Each node stands in the place of its parent's first-child link, so a turn writes three
        // links and the next node serves as the fourth. A depth of 2 gives node 1, links 0 0 0,
        // node 2, links 1 0 0, and the closing link 0, which says that the last node has no child.
        for (std::uint32_t id = 1; id <= depth; ++id) {
            NodeHead(a, id, 0, id < depth ? 1 : 0);
            Link(a, id - 1);
            Link(a, 0);
            Link(a, 0);
        }
        Link(a, 0);
    });
}

struct BadStream {
    const char* what;
    std::function<void(CBinArchive&)> write;
    std::int32_t status;
};

} // namespace

TEST(BinArchiveTest, DamagedStreamsFailWithAStatusAndLeaveNothing) {
    // Several cases stop right after the bad field. A reader that went on past it would run out of
    // bytes and report kArchiveShortRead, so the expected status also shows that it stopped in
    // time.
    const BadStream cases[] = {
        {"node kind 9", [](CBinArchive& a) { NodeHead(a, 1, 9, 0); }, kArchiveUnknownKind},
        {"nine referents",
         [](CBinArchive& a) {
             LoneNode(a, 2);
             a.WriteInt32(0).WriteUInt32(9);
         },
         kArchiveTooManyReferents},
        {"a huge text",
         [](CBinArchive& a) {
             LoneNode(a, 4);
             a.WriteUInt32(0xFFFFFFF0);
         },
         kArchiveCountTooLarge},
        {"a huge reference array",
         [](CBinArchive& a) {
             LoneNode(a, 7);
             // 0x40000000 links of 8 bytes are 2^33 bytes, which is 0 in 32-bit arithmetic; a size
             // check that multiplied in 32 bits would let this count through.
             a.WriteUInt32(0x40000000).WriteInt32(0);
         },
         kArchiveCountTooLarge},
        {"a feature set of 32 bits where 200 belong",
         [](CBinArchive& a) {
             LoneNode(a, 6);
             a.WriteString(CDynString("1"));
             EmptyMaps(a);
             // This set is well formed in itself, as BuildingBlocksHaveTheirByteForms shows; it is
             // wrong only in this place.
             a.Write(CFeatureBits());
         },
         kArchiveBadBitSet},
        {"a buffer of the wrong length",
         [](CBinArchive& a) {
             LoneNode(a, 6);
             a.WriteString(CDynString("1"));
             EmptyMaps(a);
             // 200 bits fill 25 bytes, yet the buffer claims 4. Both bit counts say 200, so the
             // length alone gives the damage away.
             a.WriteInt32(0).WriteUInt32(200).WriteByte(1).WriteUInt32(4).WriteUInt32(200);
             a.WriteUInt32(0);
         },
         kArchiveBadBitSet},
        {"candidate kind 3",
         [](CBinArchive& a) {
             WordWithChoice(
                 a, 1, [](CBinArchive& b) { b.WriteByte(3); }, 1);
         },
         kArchiveUnknownKind},
        {"flags for a candidate that is not there",
         [](CBinArchive& a) {
             WordWithChoice(
                 a, 0, [](CBinArchive&) {}, 1);
         },
         kArchiveBadStructure},
        {"a child count of 2 with one child",
         [](CBinArchive& a) {
             // All else agrees: node 2 names node 1 as its parent and has no siblings. Only the
             // count of 2 is wrong.
             NodeHead(a, 1, 0, 2);
             Link(a, 0);
             Link(a, 0);
             Link(a, 0);
             NodeHead(a, 2, 0, 0);
             Link(a, 1);
             Link(a, 0);
             Link(a, 0);
             Link(a, 0);
         },
         kArchiveBadStructure},
        {"two nodes each the other's parent",
         [](CBinArchive& a) {
             // Node 2 stands in node 1's parent link and names node 1 as its parent and its first
             // child; node 1 ends by naming node 2 as its first child. Every link has its match
             // and the counts of 1 are right, so looking at links one by one finds nothing: the
             // loop itself must be noticed.
             NodeHead(a, 1, 0, 1);
             NodeHead(a, 2, 0, 1);
             Link(a, 1);
             Link(a, 0);
             Link(a, 0);
             Link(a, 1);
             Link(a, 0);
             Link(a, 0);
             Link(a, 2);
         },
         kArchiveBadStructure},
        {"a top node with a sibling",
         [](CBinArchive& a) {
             // Node 2 stands in node 1's next-sibling link and points back to it as the previous
             // one. The two agree with each other, but neither has a parent to hold them both.
             NodeHead(a, 1, 0, 0);
             Link(a, 0);
             NodeHead(a, 2, 0, 0);
             Link(a, 0);
             Link(a, 0);
             Link(a, 1);
             Link(a, 0);
             Link(a, 0);
             Link(a, 0);
         },
         kArchiveBadStructure},
        {"a group that is its own referent",
         [](CBinArchive& a) {
             LoneNode(a, 2);
             // One referent, and its number 1 is the group's own. The other fields follow, so the
             // refusal does not come from a lack of bytes.
             a.WriteInt32(0).WriteUInt32(1);
             Link(a, 1);
             a.Write(CAttrValueMap()).Write(CBitSet(kNodeAttributeCount));
             a.Write(CAttrValueMap()).Write(CBitSet(kNodeAttributeCount)).WriteInt32(0);
         },
         kArchiveBadStructure},
        {"a root that names itself among its node references",
         [](CBinArchive& a) {
             LoneNode(a, 7);
             // Again a count of 1 and then the node's own number, this time in the root's
             // references.
             a.WriteUInt32(1).WriteInt32(0);
             Link(a, 1);
             a.Write(CRootGlobals());
         },
         kArchiveBadStructure},
    };
    for (const BadStream& bad : cases) {
        std::int32_t status = -1;
        EXPECT_TRUE(Load(Compose(bad.write), status).IsEmpty()) << bad.what;
        EXPECT_EQ(status, bad.status) << bad.what;
    }
}

TEST(BinArchiveTest, EveryCutOfAStreamFailsCleanly) {
    const Bytes bytes = Save(Sentence().root);
    // 23 is odd, so successive cuts shift against the four-byte numbers and eight-byte links and
    // fall inside fields as well as between them.
    for (std::size_t length = 0; length < bytes.size(); length += 23) {
        std::int32_t status = kArchiveOk;
        const CNodeRef node = Load(Bytes(bytes.begin(), bytes.begin() + length), status);
        EXPECT_TRUE(node.IsEmpty()) << length;
        EXPECT_TRUE(status == kArchiveShortRead || status == kArchiveCountTooLarge) << length;
    }
}

TEST(BinArchiveTest, NestingIsBoundedBothWays) {
    std::int32_t status = -1;
    // Exactly kMaxNesting nodes still load. One more fails, and the handle comes back empty
    // instead of holding the part already read.
    EXPECT_FALSE(Load(Chain(CBinArchive::kMaxNesting), status).IsEmpty());
    EXPECT_EQ(status, kArchiveOk);
    EXPECT_TRUE(Load(Chain(CBinArchive::kMaxNesting + 1), status).IsEmpty());
    EXPECT_EQ(status, kArchiveTooDeep);

    const CNodeRef top = MakeEmptyNode(0);
    CNodeRef last = top;
    // `top` and its kMaxNesting descendants are one node more than the limit. The writer has to
    // refuse where the reader would, or it could produce streams that do not read back.
    for (std::uint32_t i = 0; i < CBinArchive::kMaxNesting; ++i) {
        const CNodeRef child = MakeEmptyNode(0);
        last.AppendChild(child);
        last = child;
    }
    CMemoryArchiveStream stream;
    CBinArchive archive(stream);
    archive.WriteObject(top);
    EXPECT_EQ(archive.GetStatus(), kArchiveTooDeep);
}

TEST(BinArchiveTest, ARefusedHeapFailsTheRead) {
    const Bytes bytes = Save(Sentence().root);
    CMemoryArchiveStream stream(bytes);
    CBinArchive archive(stream);
    // The target holds a node beforehand, so the last check shows that a failed read empties it.
    CNodeRef node = MakeRootNode();
    // This must come directly before the read: the one allocation that fails has to be
    // ReadObject's, not one spent on building the bytes, the stream or the node above.
    FailNextHeapAllocations(1);
    archive.ReadObject(node);
    EXPECT_EQ(archive.GetStatus(), kStatusOutOfMemory);
    EXPECT_TRUE(node.IsEmpty());
}

// The second tree's top node names a node of the first tree (number 1 is
// its root, number 2 the root's first child) as its parent or as its child.
TEST(BinArchiveTest, AFailedReadLeavesTheTreesReadBeforeAlone) {
    const struct {
        const char* what;
        std::int32_t children;
        std::uint32_t parent;
        std::uint32_t firstChild;
    } cases[] = {
        {"names the root as parent", 0, 1, 0},
        {"claims a child of the first tree", 1, 0, 2},
        {"claims the first tree's root", 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Sentence sentence;
        Bytes bytes = Save(sentence.root);
        const Bytes stray = Compose([&c](CBinArchive& a) {
            // The first tree has no node numbered 100000, so this one is new, while c.parent and
            // c.firstChild name nodes that the archive has already read.
            NodeHead(a, 100000, 0, c.children);
            Link(a, c.parent);
            Link(a, 0);
            Link(a, 0);
            Link(a, c.firstChild);
        });
        bytes.insert(bytes.end(), stray.begin(), stray.end());

        CMemoryArchiveStream stream(bytes);
        CNodeRef first;
        {
            // One archive reads both trees, which is what lets the second name nodes of the first
            // by number. The block ends the archive and `second` before the counts are compared,
            // so no handle of theirs can be counted.
            CBinArchive archive(stream);
            archive.ReadObject(first);
            ASSERT_EQ(archive.GetStatus(), kArchiveOk);
            CNodeRef second;
            archive.ReadObject(second);
            EXPECT_EQ(archive.GetStatus(), kArchiveBadStructure);
            EXPECT_TRUE(second.IsEmpty());
        }
        // Giving up the second tree must not have cut links of the first or dropped references to
        // its nodes.
        EXPECT_EQ(Shape(first), Shape(sentence.root));
        EXPECT_EQ(first->GetRefCount(), sentence.root->GetRefCount());
    }
}

TEST(BinArchiveTest, CandidatesAndEntriesTravelOnTheirOwn) {
    CTransProxy literal;
    CTransChoiceRef part;
    part.Reset({CDynString("de"), kPosPreposition, 0, CDynString("of"), 1001, 1000});
    literal.AppendCompound(part);
    literal.SetLiteralText(CDynString("de la"), 0);
    const CTransEntryRef entry = Literal("casa", kPosNoun, 1001);

    const Bytes bytes = Compose([&](CBinArchive& a) {
        a.Write(literal).Write(entry).Write(CTransProxy()).Write(CTransEntryRef());
    });
    CMemoryArchiveStream stream(bytes);
    CBinArchive archive(stream);
    CTransProxy literal2;
    CTransEntryRef entry2;
    // This candidate and the entry below start out filled, so that reading an empty form has
    // something to clear.
    CTransProxy none = literal;
    CTransEntryRef noEntry = entry;
    archive.Read(literal2).Read(entry2).Read(none).Read(noEntry);
    ASSERT_EQ(archive.GetStatus(), kArchiveOk);

    const auto* compound = dynamic_cast<const CCompoundTrans*>(literal2.GetItem());
    ASSERT_NE(compound, nullptr);
    EXPECT_EQ(compound->GetKind(), 4);
    // `literal2` is the only owner; a higher count would mean a reference left over from the read.
    EXPECT_EQ(compound->GetRefCount(), 1);
    EXPECT_EQ(Text(literal2.ToText()), Text(literal.ToText()));
    EXPECT_EQ(Text(entry2.GetRoot()), "casa");
    EXPECT_EQ(entry2.GetLanguage(), 1001);
    EXPECT_EQ(entry2.GetMemberIndex(), 2);
    EXPECT_TRUE(entry2.GetAttrSpecs().Equals(entry.GetAttrSpecs()));
    EXPECT_EQ(entry2.GetAttrValueMap().GetLeadingWord(), 77u);
    EXPECT_EQ(none.GetItem(), nullptr) << "an empty slot empties the candidate read into";
    EXPECT_TRUE(noEntry.IsEmpty());
    EXPECT_EQ(Compose([&](CBinArchive& a) {
                  a.Write(literal2).Write(entry2).Write(none).Write(noEntry);
              }),
              bytes);
}

TEST(BinArchiveTest, WideTextsTextListsAndSelectionsHaveTheirByteForms) {
    // The count is in 16-bit units, not bytes: 3 units take 6 bytes, low byte first, so U+20AC
    // becomes AC 20.
    EXPECT_EQ(Compose([](CBinArchive& a) { a.WriteWideString(CWideString(u"a\u00e9\u20ac")); }),
              (Bytes{3, 0, 0, 0, 'a', 0, 0xE9, 0, 0xAC, 0x20}));
    EXPECT_EQ(Compose([](CBinArchive& a) { a.WriteWideString(CWideString()); }),
              (Bytes{0, 0, 0, 0}));

    CDynStringArray texts;
    texts.Add(CDynString("ab"));
    texts.Add(CDynString());
    // The count comes first, then each text with its own length; the empty one still takes four
    // bytes.
    EXPECT_EQ(Compose([&](CBinArchive& a) { a.Write(texts); }),
              (Bytes{2, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0}));

    CDynPairArray selection;
    selection.Add(7, 1);
    // After the count and four bytes of 0, a pair takes five bytes: four for its first number and
    // one for its second.
    EXPECT_EQ(Compose([&](CBinArchive& a) { a.Write(selection); }),
              (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 1}));
}

TEST(BinArchiveTest, WideTextsTextListsAndSelectionsReadBackWhatWasWritten) {
    const CWideString wide(u"Gr\u00fc\u00dfe \u20ac");
    CDynStringArray texts;
    texts.Add(CDynString("eins"));
    texts.Add(CDynString("zwei"));
    CDynPairArray selection;
    selection.Add(3, 1);
    selection.Add(-1, 0);
    const Bytes bytes =
        Compose([&](CBinArchive& a) { a.WriteWideString(wide).Write(texts).Write(selection); });

    CMemoryArchiveStream stream(bytes);
    CBinArchive archive(stream);
    CWideString wideRead;
    CDynStringArray textsRead;
    CDynPairArray selectionRead;
    archive.ReadWideString(wideRead).Read(textsRead).Read(selectionRead);
    EXPECT_EQ(archive.GetStatus(), kArchiveOk);
    EXPECT_EQ(wideRead, wide);
    ASSERT_EQ(textsRead.GetCount(), 2u);
    EXPECT_STREQ(textsRead.ElementAt(1).GetStr(), "zwei");
    ASSERT_EQ(selectionRead.GetCount(), 2u);
    EXPECT_EQ(selectionRead.ElementAt(0), (CIntPair{3, 1}));
    EXPECT_EQ(selectionRead.ElementAt(1), (CIntPair{-1, 0}));
}

TEST(BinArchiveTest, AWideTextCountIsCheckedBeforeAnythingIsAllocated) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::int32_t status;
    };
    // FF FF FF FF is -1 as a signed number and means an empty text, not an error. A count of 2
    // needs 4 bytes; with 3 left it is refused before any unit is taken, hence not a short read.
    // Two bytes of the count itself are one.
    const Case cases[] = {
        {"negative count is empty", {0xFF, 0xFF, 0xFF, 0xFF}, kArchiveOk},
        {"huge count", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 0, 'b', 0, 'c', 0}, kArchiveCountTooLarge},
        {"odd byte short", {2, 0, 0, 0, 'a', 0, 'b'}, kArchiveCountTooLarge},
        {"no count", {1, 0}, kArchiveShortRead},
    };
    for (const Case& c : cases) {
        CMemoryArchiveStream stream(c.bytes);
        CBinArchive archive(stream);
        // The text starts filled and must end empty in every case, failed or not, whereas a number
        // read short keeps its old value.
        CWideString text(u"before");
        archive.ReadWideString(text);
        EXPECT_EQ(archive.GetStatus(), c.status) << c.name;
        EXPECT_EQ(text.GetLength(), 0u) << c.name;
    }

    // The count is 0x0FFFFFFF pairs, and the four bytes after it are too few for even one pair of
    // five.
    CMemoryArchiveStream stream(Bytes{0xFF, 0xFF, 0xFF, 0x0F, 1, 0, 0, 0});
    CBinArchive archive(stream);
    CDynPairArray selection;
    selection.Add(1, 1);
    archive.Read(selection);
    EXPECT_EQ(archive.GetStatus(), kArchiveCountTooLarge);
    EXPECT_EQ(selection.GetCount(), 0u);
}
