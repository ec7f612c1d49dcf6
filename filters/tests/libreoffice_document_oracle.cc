// The document road against LibreOffice. Documents that LibreOffice itself
// writes (the flat ODF sources of data/oracle/, turned into RTF, HTML and
// text in UTF-8 and Windows-1252 by LibreOffice in the test, and the
// exports of data/office_exports/) are translated from English into Spanish
// and French by lvtrans through the shipped filters and read back by
// LibreOffice. The
// translation must hold the same headings, paragraphs, list items, table
// cells, footnotes, links and pictures in the same places, every paragraph
// and link of the source translated, and every character that Windows-1252
// lacks in its paragraph. Built as its own program and run by ctest under
// the label "libreoffice"; without soffice it reports itself skipped (77).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "filters/tests/odf_structure.h"
#include "filters/tests/office_oracle.h"
#include "platform/system_name.h"
#include "platform/tests/temp_directory.h"
#include "tools/datatool/tests/run_program.h"

namespace {

namespace fs = std::filesystem;

// The oracle documents, each showing one kind of structure.
const char* const kDocuments[] = {"emphasis", "lists",  "footnotes", "tables",
                                  "links",    "images", "characters"};

// A format of the road: the extension LibreOffice writes, the format it
// converts into, and the filter it must read the format back with into a
// text document.
struct RoadFormat {
    const char* extension;
    const char* convertTo;
    const char* importFilter;
};
const RoadFormat kFormats[] = {
    {"rtf", "rtf", nullptr},
    {"html", "html", "HTML (StarWriter)"},
    {"txt", "txt:Text (encoded):UTF8", "Text (encoded):UTF8"},
    {"txt", "txt:Text (encoded):MS_1252", "Text (encoded):MS_1252"},
};
const char* const kTargetLanguages[] = {"es", "fr"};

using RoadCase = std::tuple<RoadFormat, const char*>;

// True when `text` holds a word of three letters or more: a paragraph that
// is only a number, a sign or blank has nothing to translate.
bool HasWords(const std::string& text) {
    int letters = 0;
    for (const char c : text) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        letters = letter ? letters + 1 : 0;
        if (letters == 3) {
            return true;
        }
    }
    return false;
}

// The characters of the UTF-8 `text` that Windows-1252 lacks, each as its
// UTF-8 sequence.
std::vector<std::string> CharactersOutsideWindows1252(const std::string& text) {
    std::vector<std::string> outside;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = text.substr(i, length);
        std::string windows;
        if (length > 1 && !platform::Windows1252Text(character, windows)) {
            outside.push_back(character);
        }
        i += length;
    }
    return outside;
}

// The sentences of `text` of three words or more (HasWords): the pieces
// between the blanks that follow a full stop, a question or an exclamation
// mark.
std::vector<std::string> LongSentences(const std::string& text) {
    std::vector<std::string> sentences;
    std::size_t start = 0;
    for (std::size_t k = 0; k <= text.size(); ++k) {
        const bool end = k == text.size() ||
                         (k > 0 && text[k] == ' ' &&
                          std::string_view(".?!").find(text[k - 1]) != std::string_view::npos);
        if (!end) {
            continue;
        }
        const std::string sentence = text.substr(start, k - start);
        if (HasWords(sentence) && std::count(sentence.begin(), sentence.end(), ' ') >= 2) {
            sentences.push_back(sentence);
        }
        start = k + 1;
    }
    return sentences;
}

// Checks the translation `target` of `source` as LibreOffice read both.
void CompareWithTranslation(const OdfStructure& source, const OdfStructure& target) {
    ASSERT_FALSE(source.paragraphs.empty());
    EXPECT_EQ(target.marks, source.marks);
    ASSERT_EQ(target.paragraphs.size(), source.paragraphs.size());
    for (std::size_t k = 0; k < source.paragraphs.size(); ++k) {
        const std::string& from = source.paragraphs[k].text;
        const std::string& to = target.paragraphs[k].text;
        if (HasWords(from)) {
            EXPECT_NE(to, from) << "paragraph " << k << " was not translated";
        }
        for (const std::string& sentence : LongSentences(from)) {
            EXPECT_EQ(to.find(sentence), std::string::npos)
                << "paragraph " << k << " kept \"" << sentence << "\" untranslated: " << to;
        }
        // UTF-8 read in an 8-bit page shows as "\xC3" and another letter.
        EXPECT_EQ(to.find("\xC3\x83"), std::string::npos)
            << "paragraph " << k << " came back in another encoding: " << to;
        for (const std::string& character : CharactersOutsideWindows1252(from)) {
            EXPECT_NE(to.find(character), std::string::npos)
                << "paragraph " << k << " lost " << character << ": " << to;
        }
    }
    ASSERT_EQ(target.links.size(), source.links.size());
    for (std::size_t k = 0; k < source.links.size(); ++k) {
        EXPECT_FALSE(target.links[k].empty()) << "link " << k;
        EXPECT_NE(target.links[k], source.links[k]) << "link " << k << " was not translated";
    }
}

// Whether `bytes` hold a carriage return.
bool HasCarriageReturn(const std::string& bytes) {
    return bytes.find('\r') != std::string::npos;
}

// The encoding that `bytes` show: "ASCII", "UTF-8" (with its byte-order
// mark or letters beyond ASCII) or "8-bit" (any other page).
std::string EncodingShown(const std::string& bytes) {
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        return "UTF-8";
    }
    if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return c < 0; })) {
        return "ASCII";
    }
    std::string windows;
    return platform::Windows1252Text(bytes, windows) ? "UTF-8" : "8-bit";
}

// A text's translation in the encoding of the text: UTF-8 stays UTF-8, an
// 8-bit page stays 8-bit, and a text of ASCII alone, which names no
// encoding, is a text of the Windows page, so never becomes UTF-8.
void ExpectSameEncoding(const std::string& from, const std::string& to) {
    const std::string shown = EncodingShown(from);
    const std::string now = EncodingShown(to);
    if (shown == "ASCII") {
        EXPECT_NE(now, "UTF-8") << "ASCII became UTF-8";
    } else {
        EXPECT_TRUE(now == shown || now == "ASCII") << shown << " became " << now;
    }
}

class DocumentRoadOracle : public testing::TestWithParam<RoadCase> {
protected:
    // Runs LibreOffice over `files`, converting them into `format` in
    // `outdir`, with a profile of its own so that no running office is used.
    void Office(const std::vector<std::string>& files, const std::string& format,
                const std::string& outdir, const char* importFilter = nullptr) {
        std::vector<std::string> arguments = {"--headless", "--norestore",
                                              "-env:UserInstallation=file://" + work_ / "profile"};
        if (importFilter != nullptr) {
            arguments.push_back(std::string("--infilter=") + importFilter);
        }
        arguments.insert(arguments.end(), {"--convert-to", format, "--outdir", outdir});
        arguments.insert(arguments.end(), files.begin(), files.end());
        std::string log;
        ASSERT_EQ(RunProgramAt(kSoffice, arguments, work_ / "soffice.log", log), 0) << log;
    }

    OdfStructure StructureOf(const std::string& fodt) {
        const std::string xml = ReadAll(fodt);
        EXPECT_FALSE(xml.empty()) << fodt << " was not written";
        return ReadOdfStructure(xml);
    }

    TempDirectory work_;
};

TEST_P(DocumentRoadOracle, TranslationKeepsTheStructureLibreOfficeReads) {
    const RoadFormat format = std::get<0>(GetParam());
    const std::string language = std::get<1>(GetParam());
    const std::string extension = format.extension;
    const std::string sources = work_ / "sources";
    std::vector<std::string> odf;
    for (const char* name : kDocuments) {
        odf.push_back(std::string(LV_ORACLE_DOCUMENTS) + "/" + name + ".fodt");
    }
    ASSERT_NO_FATAL_FAILURE(Office(odf, format.convertTo, sources));

    std::vector<std::string> roads;
    for (const char* name : kDocuments) {
        const std::string source = sources + "/" + name + "." + extension;
        const std::string target = sources + "/" + name + "." + language + "." + extension;
        std::string errors;
        EXPECT_EQ(RunProgram({"--from", "en", "--to", language, "--document", source, target},
                             work_ / "lvtrans.log", errors),
                  0)
            << name << ": " << errors;
        // A text and a page come back with their line ends (in RTF they
        // are no part of the text), a text in its encoding.
        const std::string from = ReadAll(source);
        const std::string to = ReadAll(target);
        if (extension != "rtf") {
            EXPECT_EQ(HasCarriageReturn(to), HasCarriageReturn(from)) << name;
        }
        if (extension == "txt") {
            SCOPED_TRACE(name);
            ExpectSameEncoding(from, to);
        }
        roads.push_back(source);
        roads.push_back(target);
    }
    const std::string readBack = work_ / "read-back";
    ASSERT_NO_FATAL_FAILURE(Office(roads, "fodt", readBack, format.importFilter));

    for (const char* name : kDocuments) {
        SCOPED_TRACE(std::string(name) + "." + language + "." + extension);
        CompareWithTranslation(StructureOf(readBack + "/" + name + ".fodt"),
                               StructureOf(readBack + "/" + name + "." + language + ".fodt"));
    }
}

// What LibreOffice exported as a Windows-1252 text with bullets and as an
// HTML page with a footnote comes back in its encoding, with its line ends,
// its paragraphs and list items, and the footnote's words outside its mark.
TEST_P(DocumentRoadOracle, OfficeExportsComeBackAsTheyWere) {
    const RoadFormat format = std::get<0>(GetParam());
    const std::string language = std::get<1>(GetParam());
    const std::string extension = format.extension;
    const bool windowsText = std::string(format.convertTo).ends_with("MS_1252");
    if (extension == "rtf" || (extension == "txt" && !windowsText)) {
        GTEST_SKIP() << "no office export of this format";
    }
    const std::string name = extension == "txt" ? "weekly_report.cp1252" : "weekly_report";
    const std::string source = std::string(LV_OFFICE_EXPORTS) + "/" + name + "." + extension;
    const std::string target = work_ / (name + "." + language + "." + extension);
    std::string errors;
    ASSERT_EQ(RunProgram({"--from", "en", "--to", language, "--document", source, target},
                         work_ / "lvtrans.log", errors),
              0)
        << errors;
    const std::string from = ReadAll(source);
    const std::string to = ReadAll(target);
    EXPECT_EQ(HasCarriageReturn(to), HasCarriageReturn(from));
    ExpectSameEncoding(from, to);
    if (extension == "html") {
        // The footnote's number alone in its link, its words after it.
        EXPECT_NE(to.find("href=\"#sdfootnote1anc\">1</a>"), std::string::npos) << to;
    } else {
        // Code page 850 would write "\xE9" as 0x82 and the bullets as "\xF2".
        EXPECT_EQ(std::count(to.begin(), to.end(), '\x95'), 3) << to;
        EXPECT_EQ(to.find('\x82'), std::string::npos) << to;
    }
    const std::string copy = work_ / (name + "." + extension);
    std::filesystem::copy_file(source, copy);
    const std::string readBack = work_ / "read-back";
    ASSERT_NO_FATAL_FAILURE(Office({copy, target}, "fodt", readBack, format.importFilter));
    const OdfStructure before = StructureOf(readBack + "/" + name + ".fodt");
    const OdfStructure after = StructureOf(readBack + "/" + name + "." + language + ".fodt");
    CompareWithTranslation(before, after);
    // Each list item keeps its bullet and begins with a capital.
    for (const OdfParagraph& paragraph : after.paragraphs) {
        const std::size_t bullet = paragraph.text.find("\xE2\x80\xA2 ");
        if (bullet != std::string::npos && bullet + 4 < paragraph.text.size()) {
            const char first = paragraph.text[bullet + 4];
            EXPECT_TRUE(first >= 'A' && first <= 'Z') << paragraph.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DocumentRoadOracle,
                         testing::Combine(testing::ValuesIn(kFormats),
                                          testing::ValuesIn(kTargetLanguages)),
                         [](const testing::TestParamInfo<RoadCase>& info) {
                             const RoadFormat& format = std::get<0>(info.param);
                             std::string name = format.extension;
                             if (std::string(format.convertTo).ends_with("MS_1252")) {
                                 name += "_windows_1252";
                             } else if (name == "txt") {
                                 name += "_utf8";
                             }
                             return name + "_" + std::get<1>(info.param);
                         });

} // namespace

int main(int argc, char** argv) {
    return RunOfficeOracle(argc, argv);
}
