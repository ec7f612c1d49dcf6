// The round trip against LibreOffice: for every round-trip fixture, the text
// that LibreOffice reads from the fixture equals the text it reads from the
// fixture's RTF to MDF to RTF round trip. Built as its own program and run
// by ctest under the label "libreoffice" (scripts/test --oracles); without
// soffice it reports itself skipped (77).

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/mdf_status.h"
#include "filters/rtf_writer/tests/rtf_round_trip.h"
#include "filters/rtf_writer/tests/rtf_writer_conversion.h"
#include "filters/tests/office_oracle.h"
#include "platform/child_process.h"

namespace {

namespace fs = std::filesystem;

class LibreOfficeOracle : public RtfWriterTest {
protected:
    // LibreOffice's UTF-8 text of the RTF file `rtf`, without its byte-order
    // mark; a profile of its own per run, so that no running office is used.
    std::string TextOf(const std::string& rtf, const std::string& name) {
        const std::string profile = temp_ / ("profile-" + name);
        const std::string out = temp_ / ("text-" + name);
        fs::create_directories(out);
        platform::ChildRun run;
        const bool started = platform::RunMeasured(
            kSoffice,
            {"--headless", "--norestore", "-env:UserInstallation=file://" + profile, "--convert-to",
             "txt:Text (encoded):UTF8", "--outdir", out, rtf},
            temp_ / ("soffice-" + name + ".log"), run);
        EXPECT_TRUE(started && run.exitStatus == 0) << rtf;
        std::string text = ReadWholeFile(out + "/" + fs::path(rtf).stem().string() + ".txt");
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
            text.erase(0, 3);
        }
        return text;
    }
};

TEST_F(LibreOfficeOracle, ARoundTripKeepsTheTextLibreOfficeReads) {
    const std::vector<fs::path> fixtures = RoundTripFixtures(LV_RTF_ROUND_TRIP_DIR);
    for (const fs::path& fixture : fixtures) {
        const std::string name = fixture.stem().string();
        const std::string result = temp_ / (name + ".rtf");
        ASSERT_EQ(RoundTrip(fixture.string(), temp_ / (name + ".mdf"), result), MDF_OK) << name;
        const std::string expected = TextOf(fixture.string(), name + "-source");
        EXPECT_FALSE(expected.empty()) << name;
        EXPECT_EQ(TextOf(result, name + "-result"), expected) << name;
    }
    EXPECT_GE(fixtures.size(), 5u);
}

} // namespace

int main(int argc, char** argv) {
    return RunOfficeOracle(argc, argv);
}
