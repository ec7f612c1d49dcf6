#pragma once

#include <sys/stat.h>

#include <cstdio>

#include <gtest/gtest.h>

// What the oracle programs that check documents against LibreOffice share:
// where LibreOffice is, and a main that reports the program skipped (77,
// which ctest takes for a skipped test, never a passed one) when it is not
// installed.

inline constexpr char kSoffice[] = "/usr/bin/soffice";

inline int RunOfficeOracle(int argc, char** argv) {
    struct stat status {};
    if (::stat(kSoffice, &status) != 0) {
        std::printf("skipped: %s is not installed\n", kSoffice);
        return 77;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
