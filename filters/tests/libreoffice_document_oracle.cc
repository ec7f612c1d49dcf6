// The document road against LibreOffice. Documents that LibreOffice itself
// writes (the flat ODF sources of data/oracle/, turned into RTF and HTML by
// LibreOffice in the test) are translated from English into Spanish by
// lvtrans through the shipped filters and read back by LibreOffice. The
// translation must hold the same headings, paragraphs, list items, table
// cells, footnotes, links and pictures in the same places, every paragraph
// and link of the source translated, and every character that Windows-1252
// lacks in its paragraph. Built as its own program and run by ctest under
// the label "libreoffice"; without soffice it reports itself skipped (77).

#include <cstdio>
#include <filesystem>
#include <string>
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

// A format of the road: the extension LibreOffice writes, and the filter it
// must read the format back with into a text document.
struct RoadFormat {
    const char* extension;
    const char* importFilter;
};
const RoadFormat kFormats[] = {{"rtf", nullptr}, {"html", "HTML (StarWriter)"}};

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

class DocumentRoadOracle : public testing::TestWithParam<RoadFormat> {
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
    const RoadFormat format = GetParam();
    const std::string extension = format.extension;
    const std::string sources = work_ / "sources";
    std::vector<std::string> odf;
    for (const char* name : kDocuments) {
        odf.push_back(std::string(LV_ORACLE_DOCUMENTS) + "/" + name + ".fodt");
    }
    ASSERT_NO_FATAL_FAILURE(Office(odf, extension, sources));

    std::vector<std::string> roads;
    for (const char* name : kDocuments) {
        const std::string source = sources + "/" + name + "." + extension;
        const std::string target = sources + "/" + name + ".es." + extension;
        std::string errors;
        EXPECT_EQ(RunProgram({"--from", "en", "--to", "es", "--document", source, target},
                             work_ / "lvtrans.log", errors),
                  0)
            << name << ": " << errors;
        roads.push_back(source);
        roads.push_back(target);
    }
    const std::string readBack = work_ / "read-back";
    ASSERT_NO_FATAL_FAILURE(Office(roads, "fodt", readBack, format.importFilter));

    for (const char* name : kDocuments) {
        SCOPED_TRACE(std::string(name) + "." + extension);
        CompareWithTranslation(StructureOf(readBack + "/" + name + ".fodt"),
                               StructureOf(readBack + "/" + name + ".es.fodt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DocumentRoadOracle, testing::ValuesIn(kFormats),
                         [](const testing::TestParamInfo<RoadFormat>& info) {
                             return std::string(info.param.extension);
                         });

} // namespace

int main(int argc, char** argv) {
    return RunOfficeOracle(argc, argv);
}
