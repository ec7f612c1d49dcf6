/*
 * Drives a list that keeps its records in memory blocks and spills them to scratch files, using a
 * record of two strings and a number. SentenceList supplies the hooks that write, read and copy a
 * record, and the record under the cursor is loaded into current_, where the tests look after a
 * move. The fixture points TEMP at a fresh directory before a test makes its list, because the
 * scratch directory is made there. The tests cover cursor rules, insertion, deletion, spilling,
 * the private directory and the error that blocks further steps.
 */
#include "core/vm_list.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/temp_file_name.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

struct Sentence {
    CDynString source;
    CDynString target;
    std::int32_t number = 0;
};

// A list of sentences, each written as three fields.
class SentenceList : public CVmList<Sentence> {
public:
    // The base is constructed before current_, so its constructor may keep this address but must
    // not use the record yet.
    explicit SentenceList(std::int32_t memory_size = 0) : CVmList(&current_, memory_size) {}

    const Sentence& CurrentSentence() const { return current_; }

    // Every record from the first to the last, read by walking the list; the
    // cursor ends on the last record.
    std::vector<std::string> Walk() {
        std::vector<std::string> texts;
        // Seek fails on an empty list, which gives an empty result. Otherwise it has already
        // loaded record 0, so the loop takes a text before its first Next.
        if (!Seek(0)) {
            return texts;
        }
        do {
            texts.push_back(Text(current_.source));
        } while (Next());
        return texts;
    }

protected:
    void WriteRecord(const Sentence& record, CRecordBuffer& buffer) override {
        buffer.WriteString(record.source);
        buffer.WriteString(record.target);
        buffer.WriteBytes(&record.number, sizeof record.number);
    }
    // The buffer gives fields back last first, like a stack, so the order here is the exact
    // reverse of WriteRecord. A field added at the end there has to be read at the start here.
    void ReadRecord(Sentence& record, CRecordBuffer& buffer) override {
        buffer.ReadBytes(&record.number, sizeof record.number);
        buffer.ReadString(record.target);
        buffer.ReadString(record.source);
    }
    bool CopyRecord(const Sentence& source, Sentence& destination) override {
        destination = source;
        return true;
    }

private:
    Sentence current_;
};

// The target is derived from the source, so a test that knows one can check both: "second" goes
// with "second (translated)".
Sentence Make(const char* source, std::int32_t number = 0) {
    return Sentence{source, CDynString(source) + " (translated)", number};
}

// A directory iterator promises no order, so the callers look at the number of names or at each
// name by itself.
std::vector<std::string> Files(const std::string& directory) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class VmListTest : public ::testing::Test {
protected:
    // TEMP is set before the areas are initialised. NoScratchDirectoryGivesNoTempFile repeats both
    // steps in this order when it changes TEMP.
    void SetUp() override {
        ::setenv("TEMP", temp_.Path().c_str(), 1);
        InitFileAreas(home_.Path().c_str());
    }

    EnvironmentGuard environment_{"TEMP"};
    TempDirectory home_;
    TempDirectory temp_;
};

TEST_F(VmListTest, NewListIsEmpty) {
    SentenceList list;
    EXPECT_FALSE(list.HasError());
    EXPECT_EQ(list.GetCount(), 0);
    // Without records the index is -1, and the list counts as being at its first and its last
    // record at once.
    EXPECT_EQ(list.GetIndex(), -1);
    EXPECT_TRUE(list.AtFirst());
    EXPECT_TRUE(list.AtLast());
    EXPECT_FALSE(list.Seek(0));
    EXPECT_FALSE(list.Next());
    EXPECT_FALSE(list.Prev());
    list.DeleteCurrent();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(VmListTest, WriteInsertsAfterTheCurrentRecord) {
    SentenceList list;
    ASSERT_TRUE(list.Append(Make("first", 1)));
    ASSERT_TRUE(list.Append(Make("second", 2)));
    ASSERT_TRUE(list.Append(Make("third", 3)));
    EXPECT_EQ(list.GetIndex(), 2);
    ASSERT_TRUE(list.Seek(0));
    // The cursor stands on index 0, so the new record lands on index 1 and becomes current, while
    // "second" and "third" move to 2 and 3.
    ASSERT_TRUE(list.Write(Make("new", 4)));
    EXPECT_EQ(list.GetIndex(), 1);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(Text(list.CurrentSentence().source), "new");
    EXPECT_EQ(list.Walk(), (std::vector<std::string>{"first", "new", "second", "third"}));

    // The other fields travel with each record.
    ASSERT_TRUE(list.Seek(2));
    EXPECT_EQ(Text(list.CurrentSentence().target), "second (translated)");
    EXPECT_EQ(list.CurrentSentence().number, 2);

    // Write at the last record appends.
    ASSERT_TRUE(list.Seek(3));
    ASSERT_TRUE(list.Write(Make("fourth")));
    EXPECT_EQ(list.GetIndex(), 4);
    EXPECT_EQ(list.Walk(), (std::vector<std::string>{"first", "new", "second", "third", "fourth"}));
}

TEST_F(VmListTest, InsertAtCurrentPutsTheRecordBeforeTheFormerCurrent) {
    SentenceList list;
    // On an empty list it appends.
    ASSERT_TRUE(list.InsertAtCurrent(Make("old")));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetIndex(), 0);

    // The index stays 0 but now names the new record; Write would have put it at index 1.
    ASSERT_TRUE(list.InsertAtCurrent(Make("given")));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetIndex(), 0);
    EXPECT_EQ(Text(list.CurrentSentence().source), "given");
    EXPECT_EQ(list.Walk(), (std::vector<std::string>{"given", "old"}));
}

TEST_F(VmListTest, DeleteCurrent) {
    SentenceList list;
    for (const char* text : {"a", "b", "c"}) {
        list.Append(Make(text));
    }
    // The last record: the one before becomes current.
    list.DeleteCurrent();
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetIndex(), 1);
    EXPECT_EQ(Text(list.CurrentSentence().source), "b");

    // A middle record: the next one takes its index.
    list.Append(Make("d"));
    // The list is a, b, d here. Deleting b moves d down to index 1, so the index stays the same
    // while the current record changes.
    ASSERT_TRUE(list.Seek(1));
    list.DeleteCurrent();
    EXPECT_EQ(list.GetIndex(), 1);
    EXPECT_EQ(Text(list.CurrentSentence().source), "d");
    EXPECT_EQ(list.Walk(), (std::vector<std::string>{"a", "d"}));

    // The first deletion leaves d at index 0, and the second empties the list and returns the
    // index to -1. The list must still accept records after that.
    ASSERT_TRUE(list.Seek(0));
    list.DeleteCurrent();
    list.DeleteCurrent();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetIndex(), -1);
    ASSERT_TRUE(list.Append(Make("again")));
    EXPECT_EQ(list.Walk(), (std::vector<std::string>{"again"}));
}

TEST_F(VmListTest, SeekOutOfRangeGoesAsFarAsItCan) {
    SentenceList list;
    for (const char* text : {"a", "b", "c"}) {
        list.Append(Make(text));
    }
    ASSERT_TRUE(list.Seek(1));
    // A failed Seek still moves the cursor: 7 ends on the last record, index 2, and -3 on the
    // first. After false, a caller cannot count on the old position.
    EXPECT_FALSE(list.Seek(7));
    EXPECT_EQ(list.GetIndex(), 2);
    EXPECT_FALSE(list.Seek(-3));
    EXPECT_EQ(list.GetIndex(), 0);
    EXPECT_EQ(Text(list.CurrentSentence().source), "a");
}

TEST_F(VmListTest, RewindEmptiesTheList) {
    SentenceList list;
    // A record holds about 613 bytes of text, which makes some 300,000 bytes in all, so Rewind has
    // to drop far more than a single block of 0xC000 bytes.
    for (int i = 0; i < 500; ++i) {
        list.Append(Make(std::string(300, static_cast<char>('a' + i % 26)).c_str()));
    }
    list.Rewind();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetIndex(), -1);
    list.Append(Make("one"));
    list.Append(Make("two"));
    EXPECT_EQ(list.Walk(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(VmListTest, WalksBeyondTheMemoryBlocksThroughTheScratchFiles) {
    SentenceList list;
    const int kRecords = 400; // each about 1000 bytes: eight blocks of records
    // The number in front makes each text unique, and the run of x varies from 400 to 549
    // characters, so records do not lie at a fixed distance from each other.
    auto source = [](int i) {
        return std::to_string(i) + std::string(static_cast<std::size_t>(400 + i % 150), 'x');
    };
    for (int i = 0; i < kRecords; ++i) {
        ASSERT_TRUE(list.Append(Make(source(i).c_str(), i)));
    }
    // Adds up the scratch files. More than four blocks of 0xC000 bytes, 196,608 in all, must lie
    // on disk; otherwise the walks below could pass from memory alone.
    std::uintmax_t spilled = 0;
    for (const std::string& name : Files(Text(TempFileDirectory()))) {
        spilled += fs::file_size(fs::path(Text(TempFileDirectory())) / name);
    }
    EXPECT_GT(spilled, 4u * 0xC000);

    ASSERT_TRUE(list.Seek(0));
    for (int i = 0; i < kRecords; ++i) {
        ASSERT_EQ(list.GetIndex(), i);
        ASSERT_EQ(Text(list.CurrentSentence().source), source(i));
        ASSERT_EQ(Text(list.CurrentSentence().target), source(i) + " (translated)");
        ASSERT_EQ(list.CurrentSentence().number, i);
        ASSERT_EQ(list.Next(), i < kRecords - 1);
    }
    // The last Next returned false and left the cursor on record 399, so the way back starts there
    // without a Seek.
    for (int i = kRecords - 1; i >= 0; --i) {
        ASSERT_EQ(Text(list.CurrentSentence().source), source(i));
        ASSERT_EQ(list.CurrentSentence().number, i);
        ASSERT_EQ(list.Prev(), i > 0);
    }
    EXPECT_FALSE(list.HasError());
}

TEST_F(VmListTest, ScratchFilesLieInAPrivateDirectoryAndGoWithTheList) {
    std::string directory;
    {
        SentenceList list;
        list.Append(Make("text"));
        directory = Text(TempFileDirectory());
        ASSERT_FALSE(directory.empty());
        // The names lead through the directory's descriptor to the
        // directory made in the temporary area.
        const fs::path made = fs::canonical(directory);
        EXPECT_EQ(made.parent_path(), fs::path(temp_.Path()));
        struct stat info {};
        // lstat does not follow a link, so this shows that the name itself is a directory.
        ASSERT_EQ(::lstat(made.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);

        const std::vector<std::string> files = Files(directory);
        // One list has two scratch files, so the second list below brings the number to four.
        ASSERT_EQ(files.size(), 2u);
        for (const std::string& name : files) {
            EXPECT_EQ(name.rfind("TEMP", 0), 0u) << name;
            EXPECT_NE(name, "TEMP0001.$$$");
        }
        // Names are never reused while their files exist.
        SentenceList other;
        EXPECT_EQ(Files(directory).size(), 4u);
    }
    // Both lists are gone here, but the directory stays: listing a missing one would throw.
    EXPECT_TRUE(Files(directory).empty());
}

// The scratch directory is held from its making: a link put in its place
// (the directory renamed away) never receives a scratch file, and the next
// file comes from a new private directory.
TEST_F(VmListTest, AScratchDirectorySwappedForALinkReceivesNothing) {
    CDynString first;
    ASSERT_TRUE(MakeTempFileName(first));
    // The real path is taken before the rename, because the name from TempFileDirectory leads
    // through a descriptor and would follow the directory to its new place.
    const fs::path made = fs::canonical(Text(TempFileDirectory()));
    const fs::path outside = fs::path(temp_.Path()) / "outside";
    fs::create_directory(outside);
    fs::rename(made, fs::path(temp_.Path()) / "moved");
    fs::create_directory_symlink(outside, made);

    CDynString second;
    ASSERT_TRUE(MakeTempFileName(second));
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_TRUE(fs::exists(Text(second)));
    EXPECT_NE(fs::canonical(Text(second)).parent_path(), outside);
    // The name still reaches the file after the rename, since it leads through the held directory.
    // That "moved" is empty afterwards shows the right file was deleted.
    EXPECT_TRUE(DeleteAreaFile(AREA_AS_GIVEN, first));
    EXPECT_TRUE(fs::is_empty(fs::path(temp_.Path()) / "moved"));
    EXPECT_TRUE(DeleteAreaFile(AREA_AS_GIVEN, second));
    fs::remove(made);
}

TEST_F(VmListTest, AFileOfAnotherOwnerIsNeverTouched) {
    // A file named as the old scheme named scratch files stays as it is.
    temp_.Write("TEMP0001.$$$", "someone else's");
    {
        SentenceList list;
        list.Append(Make("text"));
    }
    EXPECT_TRUE(fs::exists(temp_ / "TEMP0001.$$$"));
}

TEST_F(VmListTest, NoScratchDirectoryGivesNoTempFile) {
    ::setenv("TEMP", (temp_ / "missing").c_str(), 1);
    InitFileAreas(home_.Path().c_str());
    SentenceList list;
    EXPECT_TRUE(list.HasError());
    EXPECT_FALSE(list.Append(Make("lost")));
    EXPECT_EQ(list.GetCount(), 0);
    // The exact code is handed out once; after that the same lack of scratch files is reported as
    // a plain 1.
    EXPECT_EQ(list.ClearError(), VMLIST_NO_TEMP_FILE);
    // Without stacks the list stays in error.
    EXPECT_TRUE(list.HasError());
    EXPECT_EQ(list.ClearError(), 1);
    EXPECT_FALSE(list.Seek(0));
}

TEST_F(VmListTest, AnErrorStopsEveryStepWithoutMovingTheCursor) {
    SentenceList list;
    for (const char* text : {"a", "b", "c"}) {
        list.Append(Make(text));
    }
    ASSERT_TRUE(list.Seek(1));
    // An error set from outside blocks the list just as one of its own would. The index, the count
    // and the loaded record must all stay as they were.
    list.SetError(42);
    EXPECT_FALSE(list.Next());
    EXPECT_FALSE(list.Prev());
    EXPECT_FALSE(list.Append(Make("d")));
    EXPECT_FALSE(list.Write(Make("d")));
    EXPECT_FALSE(list.InsertAtCurrent(Make("d")));
    list.DeleteCurrent();
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetIndex(), 1);
    EXPECT_EQ(Text(list.CurrentSentence().source), "b");

    // ClearError returns the code and resets it, so a second call gives 0 and the list can be
    // walked again with its records intact.
    EXPECT_EQ(list.ClearError(), 42);
    EXPECT_EQ(list.ClearError(), 0);
    EXPECT_EQ(list.Walk(), (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
