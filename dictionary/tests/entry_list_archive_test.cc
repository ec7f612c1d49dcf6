/*
 * Checks that a CEntryList comes back unchanged from a binary archive, and that incomplete or
 * false bytes leave it empty. Save and Load pass the list through an archive over memory, and
 * Describe turns a list into one line of text, so that lists are compared as strings. A failed
 * read is judged by both the archive's status and the list it leaves behind.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/entry_list.h"
#include "model/bin_archive.h"
#include "model/memory_archive_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Text(const CDynString& text) {
    return text.GetStr();
}

// An empty list with no status and no languages gives "0 0 0 0", the text that the failing loads
// are checked against. Each record also says whether it has a body, since one without a body
// answers the same defaults as one holding them.
std::string Describe(const CEntryList& list) {
    std::string text = std::to_string(list.GetStatus()) + " " +
                       std::to_string(list.GetFirstLanguage()) + " " +
                       std::to_string(list.GetSecondLanguage()) + " " +
                       std::to_string(list.GetEntryFormsList()->GetStatus());
    const CEntryDataArray& records = *list.GetEntryFormsList();
    for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
        const CEntryForms& r = records.ElementAt(i);
        text += " |" + std::to_string(r.GetStatus()) + (r.HasBody() ? " body " : " none ") +
                Text(r.GetForm1()) + "," + std::to_string(r.GetPartOfSpeech()) + "," +
                std::to_string(r.GetTag()) + "," + Text(r.GetFeatures().ToString()) + "," +
                Text(r.GetForm2()) + "," + Text(r.GetForm3()) + "," + Text(r.GetForm4()) + "," +
                r.GetCode() + "," + Text(r.GetForm5()) + "," + std::to_string(r.GetNumber());
    }
    return text;
}

Bytes Save(const CEntryList& list) {
    CMemoryArchiveStream stream;
    CBinArchive archive(stream);
    list.Save(archive);
    EXPECT_EQ(archive.GetStatus(), kArchiveOk);
    return stream.GetBytes();
}

CEntryList Load(const Bytes& bytes, std::int32_t& status, bool* whole = nullptr) {
    CMemoryArchiveStream stream(bytes);
    CBinArchive archive(stream);
    // The languages start as 5 and 6 so that a failed load has something to clear; with zeros, a
    // list that Load never touched would look correctly emptied.
    CEntryList list(5, 6);
    list.Load(archive);
    status = archive.GetStatus();
    if (whole != nullptr) {
        *whole = stream.Tell() == bytes.size();
    }
    return list;
}

// Pairs a filled record with one that has no body, so both kinds pass through the archive.
CEntryList TwoRecords() {
    CEntryList list(9, 10);
    list.SetStatus(17);
    CEntryForms house;
    house.SetForm1(CDynString("house"));
    house.SetPartOfSpeech(1);
    house.SetTag(4);
    CAttrSpecList features;
    features.Parse(CDynString("+Gender=Fem+Human"));
    house.SetFeatures(features);
    house.SetForm2(CDynString("casa"));
    house.SetForm3(CDynString("houses"));
    house.SetForm4(CDynString("note"));
    house.SetCode('K');
    house.SetForm5(CDynString("own"));
    house.SetNumber(-3);
    list.GetEntryFormsList()->Add(house);
    list.GetEntryFormsList()->Add(CEntryForms());
    return list;
}

} // namespace

TEST(EntryListArchiveTest, AListReadsBackWhatWasWritten) {
    for (const CEntryList& list : {TwoRecords(), CEntryList()}) {
        std::int32_t status = -1;
        bool whole = false;
        EXPECT_EQ(Describe(Load(Save(list), status, &whole)), Describe(list));
        EXPECT_EQ(status, kArchiveOk);
        EXPECT_TRUE(whole) << "every byte read, none more";
    }
    // Pins the layout itself, which a round trip would not notice if writing and reading changed
    // together: five 32-bit numbers, low byte first, the fourth being the record count.
    EXPECT_EQ(Save(CEntryList(9, 10)),
              (Bytes{0, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(EntryListArchiveTest, EveryCutFailsAndLeavesAnEmptyList) {
    const Bytes bytes = Save(TwoRecords());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::int32_t status = kArchiveOk;
        const CEntryList list = Load(Bytes(bytes.begin(), bytes.begin() + length), status);
        // The status depends on where the cut falls: a number may itself be cut short, or a count
        // may be whole but promise more than the bytes left.
        EXPECT_TRUE(status == kArchiveShortRead || status == kArchiveCountTooLarge) << length;
        EXPECT_EQ(Describe(list), "0 0 0 0") << length;
    }
}

TEST(EntryListArchiveTest, OversizedCountsFailBeforeAllocating) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The counts are stored low byte first. In the second case the text claims 0x7FFFFFFF
    // characters while a single byte follows.
    const Case cases[] = {
        {"2^32-1 records",
         {0, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"a root text longer than the stream",
         {0, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0,    0,    1,    0,    0,
          0, 0, 0, 0, 0, 1, 0, 0, 0,  0, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
        {"2^31 features", {0, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0,    0, 0, 0, 0, 0,
                           1, 0, 0, 0, 0, 0, 0, 0, 0,  1, 2, 0, 0, 0, 0x80, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::int32_t status = kArchiveOk;
        EXPECT_EQ(Describe(Load(c.bytes, status)), "0 0 0 0") << c.name;
        // A short read is not accepted here: the count has to be refused against what the stream
        // still holds, not found out by running off its end.
        EXPECT_EQ(status, kArchiveCountTooLarge) << c.name;
    }
}
