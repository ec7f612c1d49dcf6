/*
 * Exercises buffered reading and writing of disk files and of package members, through functions
 * that open a file by area, name and mode character. The fixture points the file areas at a
 * temporary directory; a test puts content there, opens it and checks what comes back, or writes
 * and compares the bytes on disk. Written data may stay in a memory window until a flush, a close
 * or the object's destruction, so a test does one of these before it looks at the disk. A derived
 * fixture adds a registered package, whose members can be read but not changed.
 */
#include "core/buffered_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/heap_seam.h"
#include "core/open_file_list.h"
#include "core/pack_file.h"
#include "core/pack_file_registry.h"
#include "core/pack_writer.h"
#include "platform/tests/temp_directory.h"

namespace {

// Binary mode keeps the stream from translating line ends, which the write tests compare byte for
// byte.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every line up to the end of the file, and whether each read ended with the
// end-of-file flag set.
struct Lines {
    std::vector<std::string> text;
    std::vector<bool> eof;
};

// The flag is tested before a read, but only a read that meets the end sets it. Content ending in
// a line end therefore gives one more, empty line: "A\r\nB\r\n" comes back as "A", "B", "". The
// guard ends the loop after 100 lines should the flag stay clear.
Lines ReadLines(CBufferedFile& file) {
    Lines lines;
    for (int guard = 0; guard < 100 && !file.IsEOF(); ++guard) {
        CDynString line;
        file.ReadLine(line);
        lines.text.emplace_back(line.GetStr(), line.GetLength());
        lines.eof.push_back(file.IsEOF());
    }
    return lines;
}

class BufferedFileTest : public ::testing::Test {
protected:
    void SetUp() override { InitFileAreas(dir_.Path().c_str()); }

    // The file is stored as in.txt and opened as IN.TXT, so the tests built on this helper also
    // depend on a lookup that ignores case.
    std::unique_ptr<CBufferedFile> Read(const std::string& content, char mode) {
        dir_.Write("in.txt", content);
        return OpenBufferedRead(AREA_HOME, "IN.TXT", mode);
    }

    // Files opened in a test are locals of its body, so they are destroyed before this directory
    // object.
    TempDirectory dir_;
};

// In text mode a line ends at "\r\n" or at a zero byte, a lone '\n' is ordinary text and a stray
// '\r' is dropped, so "A\rB\r\r\nC" gives "AB" and "C". In binary mode '\n' alone ends the line
// and the '\r' before it stays. The unknown mode 'x' acts like 't'. The content with a zero byte
// needs its explicit length 5, since a plain literal would end at the zero.
TEST_F(BufferedFileTest, LinesInTextAndBinaryMode) {
    const struct {
        std::string content;
        char mode;
        std::vector<std::string> lines;
    } cases[] = {
        {"A\r\nB\r\n", 't', {"A", "B", ""}},
        {"A\nB\n", 't', {"A\nB\n"}},
        {"A\r\nB\n", 'b', {"A\r", "B", ""}},
        {"A\r\nB\n", 'x', {"A", "B\n"}},
        {"one\r\n\r\nlast", 't', {"one", "", "last"}},
        {std::string("A\0B\r\n", 5), 't', {"A", "B", ""}},
        {"A\rB\r\r\nC", 't', {"AB", "C"}},
        {"", 't', {""}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CBufferedFile> file = Read(c.content, c.mode);
        ASSERT_NE(file, nullptr);
        EXPECT_FALSE(file->IsEOF()) << "cleared by the open";
        const Lines lines = ReadLines(*file);
        EXPECT_EQ(lines.text, c.lines) << c.content;
        EXPECT_EQ(lines.eof.back(), true) << c.content;
        EXPECT_EQ(file->GetError(), FILE_OK) << c.content;
    }
}

// The 100000 characters come as three pieces of 30000 and one of 10000, and the fifth read gives
// "next". The flag stays clear even then, because the last read stopped at its line end without
// trying to go further. The position counts the line ends too: 100000 + 2 for the first, 6 for
// "next\r\n".
TEST_F(BufferedFileTest, ALongLineComesInPiecesOf30000) {
    std::unique_ptr<CBufferedFile> file = Read(std::string(100000, 'x') + "\r\nnext\r\n", 't');
    ASSERT_NE(file, nullptr);
    std::vector<std::uint32_t> lengths;
    CDynString line;
    for (int i = 0; i < 5; ++i) {
        file->ReadLine(line);
        lengths.push_back(line.GetLength());
        EXPECT_FALSE(file->IsEOF());
    }
    EXPECT_EQ(lengths, (std::vector<std::uint32_t>{30000, 30000, 30000, 10000, 4}));
    EXPECT_STREQ(line.GetStr(), "next");
    EXPECT_EQ(file->Tell(), 100000 + 2 + 6);
}

TEST_F(BufferedFileTest, GetCharDropsCarriageReturnsInTextMode) {
    for (const char mode : {'t', 'b'}) {
        std::unique_ptr<CBufferedFile> file = Read("\r\r\nA", mode);
        std::vector<int> characters;
        for (int c = file->GetChar(); c != -1; c = file->GetChar()) {
            characters.push_back(c);
        }
        const std::vector<int> expected =
            mode == 't' ? std::vector<int>{10, 65} : std::vector<int>{13, 13, 10, 65};
        EXPECT_EQ(characters, expected);
        EXPECT_TRUE(file->IsEOF());
        EXPECT_EQ(file->GetError(), FILE_OK);
    }
    // A byte above 0x7F must come back as a positive value, here 233; sign extension would make it
    // negative, and 0xFF could not be told from the -1 that marks the end.
    std::unique_ptr<CBufferedFile> file = Read("\xE9", 'b');
    EXPECT_EQ(file->GetChar(), 0xE9);
}

TEST_F(BufferedFileTest, ReadsAcrossWindows) {
    std::string content;
    for (int i = 0; i < 10000; ++i) {
        // The pattern repeats every 26 bytes, which divides no power of two, so data taken from
        // the wrong block of such a size would not match.
        content.push_back(static_cast<char>('a' + i % 26));
    }
    std::unique_ptr<CBufferedFile> file = Read(content, 't');
    std::string bytes(3000, '\0');
    EXPECT_EQ(file->Read(bytes.data(), 3000), 3000u);
    EXPECT_EQ(bytes, content.substr(0, 3000));
    EXPECT_EQ(file->Read(bytes.data(), 3000), 3000u) << "across the window's end";
    EXPECT_EQ(bytes, content.substr(3000, 3000));
    // 6000 of the 10000 bytes are used up, so a request for 9000 yields the remaining 4000 and
    // sets the end flag.
    std::string rest(9000, '\0');
    EXPECT_EQ(file->Read(rest.data(), 9000), 4000u) << "a long read stops at the end";
    EXPECT_EQ(rest.substr(0, 4000), content.substr(6000));
    EXPECT_TRUE(file->IsEOF());
    EXPECT_EQ(file->Read(rest.data(), 10), 0u);

    // Seeking clears the end flag; from 9998 only two bytes are left for the request of ten.
    EXPECT_EQ(file->Seek(9998), FILE_OK);
    EXPECT_FALSE(file->IsEOF());
    EXPECT_EQ(file->Read(rest.data(), 10), 2u);
    EXPECT_EQ(rest.substr(0, 2), content.substr(9998));
    EXPECT_EQ(file->Read(nullptr, 10), 0u);
}

// In text mode PutChar and WriteLine store "\r\n" while PutRawByte stores its byte as it is: 1 + 2
// + 6 + 1 gives a position of 10. In binary mode the same calls give 1 + 1 + 5 + 1 = 8. The return
// values don't show the translation: WriteLine returns 4, the length of the text without its line
// end.
TEST_F(BufferedFileTest, WritingTranslatesLineEndsInTextMode) {
    const struct {
        char mode;
        std::string stored;
    } cases[] = {{'t', "X\r\nline\r\n\n"}, {'b', "X\nline\n\n"}};
    for (const auto& c : cases) {
        std::unique_ptr<CBufferedFile> file = OpenBufferedWrite(AREA_HOME, "OUT.TXT", c.mode);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->PutChar('X'), 'X');
        EXPECT_EQ(file->PutChar('\n'), '\n');
        EXPECT_EQ(file->WriteLine("line"), 4);
        EXPECT_EQ(file->PutRawByte('\n'), '\n');
        EXPECT_EQ(file->Tell(), static_cast<std::int32_t>(c.stored.size()));
        // Destroying the object brings the buffered bytes to disk; before that the file may still
        // lack them.
        file.reset();
        EXPECT_EQ(ReadAll(dir_ / "OUT.TXT"), c.stored) << c.mode;
    }
}

TEST_F(BufferedFileTest, WritesReachTheFileAcrossWindowsAndSeeks) {
    std::string expected;
    {
        std::unique_ptr<CBufferedFile> file = OpenBufferedWrite(AREA_HOME, "big.bin", 'b', 0);
        ASSERT_NE(file, nullptr);
        for (int i = 0; i < 10000; ++i) {
            expected.push_back(static_cast<char>(i % 251));
        }
        EXPECT_EQ(file->Write(expected.data(), 10000), 10000);
        // The 13 bytes written here cover offsets 4090 to 4102 and so straddle 4096. '[' lies at
        // 4090, which puts the "edge" read back below at 4098.
        file->Seek(4090);
        EXPECT_EQ(file->WriteString("[window edge]"), 13);
        expected.replace(4090, 13, "[window edge]");
        file->Seek(2);
        EXPECT_EQ(file->GetChar(), 2) << "read back through the window";
        file->Seek(4098);
        char bytes[4];
        EXPECT_EQ(file->Read(bytes, 4), 4u);
        EXPECT_EQ(std::string(bytes, 4), "edge");
        EXPECT_EQ(file->GetError(), FILE_OK);
    }
    EXPECT_EQ(ReadAll(dir_ / "big.bin"), expected);

    std::unique_ptr<CBufferedFile> file = OpenBufferedReadWrite(AREA_HOME, "BIG.BIN", 'b');
    ASSERT_NE(file, nullptr);
    // Offset 9999 is the last byte: '!' replaces it and '?' makes the file one byte longer, 10001
    // in all.
    file->Seek(9999);
    EXPECT_EQ(file->WriteByte('!'), '!');
    EXPECT_EQ(file->WriteByte('?'), '?') << "past the old end";
    file->Close();
    EXPECT_TRUE(file->IsClosed());
    expected.replace(9999, 1, "!?");
    EXPECT_EQ(ReadAll(dir_ / "big.bin"), expected) << "Close flushes";
    // A closed object can be opened again under its own name. The byte at offset 0 is 0 % 251, so
    // the 0 read next is data and not the end mark, which is -1.
    file->Reopen();
    file->Seek(0);
    EXPECT_EQ(file->GetChar(), 0);
    file->Delete();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "big.bin"));
}

// A small file comes in one read: its lines, and a step back to one of
// them, are served from the window that holds the end of the data, as the
// file was when it was read.
TEST_F(BufferedFileTest, TheWindowHoldingTheEndIsReadOnce) {
    std::unique_ptr<CBufferedFile> file = Read("one\r\ntwo\r\nthree\r\n", 't');
    CDynString line;
    file->ReadLine(line);
    EXPECT_STREQ(line.GetStr(), "one");
    const std::int32_t second = file->Tell();
    // The new content holds neither "two" nor "three", so a second read from disk would show in
    // the lines that follow.
    dir_.Write("in.txt", "changed on disk\r\n");
    EXPECT_EQ(ReadLines(*file).text, (std::vector<std::string>{"two", "three", ""}));
    EXPECT_EQ(file->Seek(second), FILE_OK);
    file->ReadLine(line);
    EXPECT_STREQ(line.GetStr(), "two");
}

TEST_F(BufferedFileTest, ReadingGoesOnWhenTheLayerClosedTheInnerFile) {
    std::unique_ptr<CBufferedFile> file = Read(std::string(5000, 'a') + "\r\nsecond\r\n", 't');
    CDynString line;
    file->ReadLine(line);
    ASSERT_EQ(line.GetLength(), 5000u);
    // Makes the file layer give up a handle, which closes the inner file behind the buffered one.
    // The check of IsClosed below matters: without it the last read could pass with the inner file
    // still open.
    FreeFileHandle();
    const auto* inner = static_cast<CFileObject*>(OpenFileList()->GetNext());
    ASSERT_NE(inner, nullptr);
    ASSERT_TRUE(inner->IsClosed());
    file->ReadLine(line);
    EXPECT_STREQ(line.GetStr(), "second");
}

// Opening for reading and writing does not create a missing file, and opening for writing does not
// create a missing directory. An object that was never opened starts with its end flag set, and
// its calls report failure through their results.
TEST_F(BufferedFileTest, OpenFailures) {
    EXPECT_EQ(OpenBufferedRead(AREA_HOME, "MISSING.TXT", 't'), nullptr);
    EXPECT_EQ(OpenBufferedReadWrite(AREA_HOME, "MISSING.TXT", 't'), nullptr);
    EXPECT_EQ(OpenBufferedWrite(AREA_HOME, "none\\OUT.TXT", 't'), nullptr);

    CBufferedFile unnamed("", true, false, true);
    EXPECT_TRUE(unnamed.IsEOF());
    EXPECT_NE(unnamed.OpenExisting(), 0);
    EXPECT_EQ(unnamed.GetError(), FILE_OPEN_ERROR);
    // Starts with text in it to show that a failed ReadLine still empties the caller's string.
    CDynString line = "old";
    unnamed.ReadLine(line);
    EXPECT_EQ(line.GetLength(), 0u);
    EXPECT_EQ(unnamed.GetChar(), -1);
    EXPECT_EQ(unnamed.PutChar('a'), -1);
    EXPECT_EQ(unnamed.Write("ab", 2), -1);
    EXPECT_EQ(unnamed.Seek(3), FILE_OPEN_ERROR);
    EXPECT_EQ(unnamed.Tell(), 0);
}

TEST_F(BufferedFileTest, NoMemoryForTheWindow) {
    std::unique_ptr<CBufferedFile> file = Read("abc", 'b');
    // Armed after the open, so that the failure falls on the first access, which is when the
    // window gets its memory. The failed GetChar doesn't move the position: once the error is
    // cleared, the next call returns the first byte.
    FailNextHeapAllocations(1);
    EXPECT_EQ(file->GetChar(), -1);
    FailNextHeapAllocations(0);
    EXPECT_EQ(file->GetError(), FILE_NO_MEMORY);
    file->ClearError();
    EXPECT_EQ(file->GetChar(), 'a');
}

// A name that its area leaves bare names a file of the current directory,
// not one of the data directory.
TEST_F(BufferedFileTest, BareNamesStayInTheCurrentDirectory) {
    TempDirectory current;
    // Restores the old directory when the test ends, also after a failed ASSERT. Being declared
    // after the temporary directory it is destroyed first, so the process has left that directory
    // before its object goes.
    struct CurrentDirectory {
        explicit CurrentDirectory(const std::string& path) { std::filesystem::current_path(path); }
        ~CurrentDirectory() { std::filesystem::current_path(before); }
        // Member initializers run before the constructor's body, so this holds the old directory
        // and not the new one.
        const std::filesystem::path before = std::filesystem::current_path();
    } in_current(current.Path());

    std::unique_ptr<CBufferedFile> file = OpenBufferedWrite(AREA_USER, "bare.txt", 't');
    ASSERT_NE(file, nullptr);
    file->WriteLine("here");
    file.reset();
    EXPECT_EQ(ReadAll(current / "bare.txt"), "here\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "bare.txt"));
    EXPECT_NE(OpenBufferedRead(AREA_AS_GIVEN, "bare.txt", 't'), nullptr);
}

class BufferedPackedFileTest : public BufferedFileTest {
protected:
    // The base SetUp must come first, because the package is written to and registered from
    // AREA_HOME. The sources lie outside that area, so a test that finds lines.txt there gets it
    // from the package. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        BufferedFileTest::SetUp();
        TempDirectory sources;
        sources.Write("lines.txt", "first\r\nsecond\r\n");
        sources.Write("other.dat", "other");
        CPackWriter writer;
        writer.AddFile(AREA_AS_GIVEN, (sources / "lines.txt").c_str());
        writer.AddFile(AREA_AS_GIVEN, (sources / "other.dat").c_str());
        ASSERT_EQ(writer.Write(AREA_HOME, "DATA.LEX"), PACK_WRITE_OK);
        ASSERT_TRUE(AddPackFile("DATA.LEX"));
    }

    // The registry outlives a test and holds plain pointers, so the packages are deleted and their
    // entries dropped here; otherwise the next test would still find them.
    void TearDown() override {
        CPackFileArray& registry = CPackFileRegistry();
        for (std::uint32_t i = 0; i < registry.GetCount(); ++i) {
            delete registry.GetAt(i);
        }
        registry.RemoveAll();
    }
};

TEST_F(BufferedPackedFileTest, AMemberReadsLikeTheDiskFile) {
    dir_.Write("disk.txt", "first\r\nsecond\r\n");
    for (const char* name : {"LINES.TXT", "DISK.TXT"}) {
        std::unique_ptr<CBufferedFile> file = OpenBufferedRead(AREA_HOME, name, 't');
        ASSERT_NE(file, nullptr) << name;
        const Lines lines = ReadLines(*file);
        EXPECT_EQ(lines.text, (std::vector<std::string>{"first", "second", ""})) << name;
        EXPECT_EQ(lines.eof, (std::vector<bool>{false, false, true})) << name;
        EXPECT_EQ(file->GetError(), FILE_OK) << name << ": the end is no error";
        EXPECT_EQ(file->GetChar(), -1) << name;
        EXPECT_EQ(file->GetError(), FILE_OK) << name;
        // The content is 15 bytes long, so 13 remain from offset 2. Read counts the raw bytes,
        // carriage returns included, even in text mode.
        file->Seek(2);
        char bytes[32];
        EXPECT_EQ(file->Read(bytes, sizeof bytes), 13u) << name;
        EXPECT_EQ(file->GetError(), FILE_OK) << name;
    }
}

TEST_F(BufferedPackedFileTest, WritingToAMemberFails) {
    std::unique_ptr<CBufferedFile> file = OpenBufferedRead(AREA_HOME, "lines.txt", 'b');
    ASSERT_NE(file, nullptr);
    // This succeeds because the byte only goes into the window; the failure appears when Flush
    // tries to store it. The error then blocks further writing until it is cleared, and the 'F'
    // must not turn up in the read that follows.
    EXPECT_EQ(file->PutChar('F'), 'F');
    file->Flush();
    EXPECT_EQ(file->GetError(), FILE_WRITE_ERROR);
    EXPECT_EQ(file->PutChar('F'), -1);
    file->ClearError();
    file->Seek(0);
    EXPECT_EQ(file->GetChar(), 'f') << "the package is unchanged";
    EXPECT_EQ(OpenBufferedReadWrite(AREA_HOME, "LINES.TXT", 't'), nullptr) << "not on disk";
}

} // namespace
