// Runs the built lifcheck over small LIF files.
#include <gtest/gtest.h>

#include <string>

#include "platform/tests/temp_directory.h"
#include "tools/datatool/tests/run_program.h"

namespace {

// Each test writes its input into a directory of its own and runs the program there; output_ and
// errors_ hold the texts of the latest Run, so a test checks them before the next one.
class LifcheckTest : public ::testing::Test {
protected:
    // lifcheck with `arguments`; its exit code, output in output_.
    int Run(const std::vector<std::string>& arguments) {
        return RunProgram(arguments, dir_ / "errors.txt", errors_, dir_ / "output.txt", &output_);
    }

    TempDirectory dir_;
    std::string output_;
    std::string errors_;
};

TEST_F(LifcheckTest, PrintsWhatEachLineGives) {
    // One input line for each outcome. In the third, "Casa" and "casa" differ only in case, which
    // is enough for a rejection. The fourth has one field, so the rest take their defaults, such
    // as pos=1.
    dir_.Write("in.lif", "give up\tceder\t3\t+Sep\t\tgive\t2\tPMCONV\t7\r\n"
                         "\r\n"
                         "casa\thouse\t\t\t\tCasa\r\n"
                         "ni\xC3\xB1o\r\n");
    ASSERT_EQ(Run({dir_ / "in.lif"}), 0) << errors_;
    EXPECT_EQ(output_,
              "1: accepted\troot=give\tphrase=give up\ttranslation=ceder\tpos=3\tattributes=+Sep"
              "\tcomment=\ttag=2\torigin=PMCONV\ttime=7\n"
              "2: empty\n"
              "3: rejected\tfield 6 (root) differs from the single word of field 1\n"
              "4: accepted\troot=ni\xC3\x83\xC2\xB1o\tphrase=\ttranslation=\tpos=1\tattributes="
              "\tcomment=\ttag=0\torigin=\ttime=0\n"
              "2 headwords\n"
              "The LIF file looks like UTF-8 text; its bytes were read as Windows-1252 "
              "characters.\n");

    ASSERT_EQ(Run({"--filter", dir_ / "in.lif"}), 0) << errors_;
    EXPECT_EQ(output_.substr(0, output_.find('\n')),
              "1: rejected\tthe filter takes no verb phrases");
}

TEST_F(LifcheckTest, WrongArgumentsAndMissingFilesFail) {
    EXPECT_EQ(Run({}), 2);
    // Alone, "--filter" is taken as the option and not as a file name: argc is 2 where 3 is
    // needed.
    EXPECT_EQ(Run({"--filter"}), 2);
    EXPECT_EQ(Run({dir_ / "missing.lif"}), 1);
    EXPECT_NE(errors_.find("cannot open"), std::string::npos);
}

} // namespace
