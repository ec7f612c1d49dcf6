/*
 * Installs the server into an emptied configuration directory, then enters the one directory it
 * may translate from in the registry that the installation left.
 */
#include "web/tests/server_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/child_process.h"
#include "platform/registry_store.h"

namespace fs = std::filesystem;

// The ASSERT checks only leave this function, so a caller that must not go on after a failure has
// to ask gtest for it.
void PrepareServerHome(const char* server, const fs::path& documents, const fs::path& scratch) {
    ASSERT_NE(std::getenv("XDG_DATA_HOME"), nullptr);
    ASSERT_NE(std::getenv("XDG_CONFIG_HOME"), nullptr);
    fs::remove_all(std::getenv("XDG_CONFIG_HOME"));
    fs::create_directories(std::getenv("XDG_DATA_HOME"));
    fs::create_directories(std::getenv("XDG_CONFIG_HOME"));
    fs::create_directories(documents);
    platform::ChildRun run;
    ASSERT_TRUE(platform::RunMeasured(server, {"/install"}, scratch / "install.out", run));
    ASSERT_EQ(run.exitStatus, 0);

    // The server translates documents in this directory only; the page
    // cache lies inside it.
    platform::RegistryStore store;
    // Locked before loading, so that the change is made to the state that is then saved.
    ASSERT_TRUE(store.LockForUpdate());
    ASSERT_EQ(store.Load(), platform::RegistryStatus::kOk);
    const std::string key =
        "MTAPI\\Servers\\" + fs::path(server).parent_path().string() + "/tessaline\\DocumentRoots";
    // The canonical path needs an existing directory, which was created above.
    store.Write(platform::RegistryRoot::kClassesRoot, key, "", fs::canonical(documents).string());
    ASSERT_EQ(store.Save(), platform::RegistryStatus::kOk);
    ::setenv("XDG_CACHE_HOME", (fs::canonical(documents) / "cache").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}
