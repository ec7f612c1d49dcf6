#pragma once

#include <filesystem>

// For tests that run beside the built translation server under a private
// session bus, with XDG_DATA_HOME and XDG_CONFIG_HOME of their own (set for
// the bus too): makes both directories anew, installs `server` there (its
// output in `scratch`/install.out), lets it translate documents in
// `documents` only, puts the page cache inside `documents` and shows every
// window offscreen. Fails the test (gtest) on any step.
void PrepareServerHome(const char* server, const std::filesystem::path& documents,
                       const std::filesystem::path& scratch);
