/*
 * Exercises a registry kept in a text file, through RegistryStore objects and through
 * ReadRegistryValue, which is given no store and so shows what reached the disk. Every test starts
 * with XDG_CONFIG_HOME pointing at its own temporary directory, so it begins without a store file.
 * Writes and deletions stay in the store object until Save, and the tests save before they read
 * back through the file. An update that excludes other programs runs in the order LockForUpdate,
 * Load, change, Save, and the lock ends with the object.
 */
#include "platform/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

namespace platform {
namespace {

constexpr RegistryRoot kClasses = RegistryRoot::kClassesRoot;

// A store file under a temporary configuration directory.
class RegistryStoreTest : public testing::Test {
protected:
    // The guard is constructed with both names before the body runs, so it sees the environment as
    // it was before XDG_CONFIG_HOME is changed.
    RegistryStoreTest() : guard_({"XDG_CONFIG_HOME", "HOME"}) {
        ::setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
    }

    std::string StoreFile() const { return config_ / "varnemont/registry"; }

    // Folds status and value into one string, so that a single comparison covers both: the value
    // on kOk, otherwise the text of the status. The starting text "untouched" would show up if kOk
    // came back without a value being stored.
    static std::string ReadValue(const std::string& key, const std::string& name) {
        std::string value = "untouched";
        const RegistryStatus status = ReadRegistryValue(kClasses, key, name, value);
        return status == RegistryStatus::kOk ? value : RegistryStatusText(status);
    }

    TempDirectory config_;
    EnvironmentGuard guard_;
};

TEST_F(RegistryStoreTest, ValuesComeBackByteForByteFromAPrivateFile) {
    // Holds the characters that a line of quoted text has to escape or could stumble over: a
    // quote, a percent sign, a line break, and the byte E9, which is not valid UTF-8 where it
    // stands.
    const std::string odd = "c:\\x \xE9\"%[]\n\t;end";
    RegistryStore store;
    store.Write(kClasses, "MTAPI\\Servers\\c:/prog/tessaline\\SharedPath", "", "/srv/shared");
    store.Write(kClasses, "MTAPI\\Servers\\c:/prog/tessaline\\SharedPath", "Odd \xE9", odd);
    store.Write(RegistryRoot::kCurrentUser, "Software\\Varnemont", "OnTop", "1");
    ASSERT_EQ(store.Save(), RegistryStatus::kOk);

    EXPECT_EQ(ReadValue("MTAPI\\Servers\\c:/prog/tessaline\\SharedPath", ""), "/srv/shared");
    // The name was written with the byte E9 and is asked for with C9, the small and capital e
    // acute in Windows-1252, so folding has to reach beyond ASCII.
    EXPECT_EQ(ReadValue("mtapi\\servers\\C:/PROG/TESSALINE\\sharedpath", "ODD \xC9"), odd)
        << "keys and names compare without regard to case";
    EXPECT_EQ(ReadValue("Software\\Varnemont", "OnTop"), "no such key or value")
        << "each root holds its own keys";
    // This key exists only as a step on the way to SharedPath. Reading its unnamed value reports a
    // missing value, not an empty one.
    EXPECT_EQ(ReadValue("MTAPI\\Servers", ""), "no such key or value");

    struct stat info;
    ASSERT_EQ(::stat(StoreFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((config_ / "varnemont").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Counts everything in the directory, so a temporary file left by Save would make it 2.
    // LockForUpdate is not called in this test; the registry.lock file that goes with it lies in
    // the same directory and would be counted too.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(config_ / "varnemont")) {
        ++files;
    }
    EXPECT_EQ(files, 1u) << "no file left beside the store";
}

TEST_F(RegistryStoreTest, ASecondSaveReplacesTheStoreAndDeletedKeysTakeTheirSubkeys) {
    RegistryStore store;
    store.Write(kClasses, "Tessaline", "", "server");
    store.Write(kClasses, "Tessaline\\CLSID", "", "{id}");
    // Both siblings begin with the name of the key deleted below. Space (0x20) and dot (0x2E) sort
    // before the backslash (0x5C), so in byte order they stand between "Tessaline" and
    // "Tessaline\CLSID". Deletion must neither take them by their prefix nor stop at them before
    // it reaches CLSID.
    store.Write(kClasses, "Tessaline 2", "", "sibling");
    store.Write(kClasses, "Tessaline.1", "", "versioned");
    // A second write to the same key and name replaces the first value, so {id} is never saved.
    store.Write(kClasses, "Tessaline\\CLSID", "", "{new}");
    ASSERT_EQ(store.Save(), RegistryStatus::kOk);
    EXPECT_EQ(ReadValue("tessaline\\clsid", ""), "{new}");

    store.DeleteKey(kClasses, "TESSALINE");
    ASSERT_EQ(store.Save(), RegistryStatus::kOk);
    EXPECT_EQ(ReadValue("Tessaline", ""), "no such key or value");
    EXPECT_EQ(ReadValue("Tessaline\\CLSID", ""), "no such key or value");
    EXPECT_EQ(ReadValue("Tessaline 2", ""), "sibling");
    EXPECT_EQ(ReadValue("Tessaline.1", ""), "versioned");
}

TEST_F(RegistryStoreTest, SubkeysAreEnumeratedByFoldedNameEvenWithoutAKeyOfTheirOwn) {
    RegistryStore store;
    // The keys beta and CLSID get no value of their own here; they are listed because deeper keys
    // pass through them. Alpha is reached under two spellings and must be listed once.
    store.Write(kClasses, "beta\\CLSID", "", "{b}");
    store.Write(kClasses, "Alpha", "", "a");
    store.Write(kClasses, "alpha\\CurVer", "", "a.1");
    store.Write(kClasses, "CLSID\\{x}\\LocalServer32", "", "/bin/x");
    store.Write(kClasses, "Alpha.1", "", "versioned");
    std::string name;
    std::vector<std::string> names;
    // The index counts up from 0 until a status other than kOk ends the list. The empty key name
    // stands for the root itself.
    for (std::size_t i = 0; store.EnumerateKey(kClasses, "", i, name) == RegistryStatus::kOk; ++i) {
        names.push_back(name);
    }
    // The order is that of the folded names: ALPHA, ALPHA.1, BETA, CLSID. Plain byte order would
    // put the capital C of CLSID before the small b of beta.
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Alpha.1", "beta", "CLSID"}));
    ASSERT_EQ(store.EnumerateKey(kClasses, "clsid", 0, name), RegistryStatus::kOk);
    EXPECT_EQ(name, "{x}");
    // An index past the last subkey, a key without subkeys and a missing key all give the same
    // status, so a caller cannot tell them apart by it.
    EXPECT_EQ(store.EnumerateKey(kClasses, "CLSID", 1, name), RegistryStatus::kNotFound);
    EXPECT_EQ(store.EnumerateKey(kClasses, "Alpha.1", 0, name), RegistryStatus::kNotFound);
    EXPECT_EQ(store.EnumerateKey(kClasses, "missing", 0, name), RegistryStatus::kNotFound);
}

TEST_F(RegistryStoreTest, TheStoreLivesOnlyInAnAbsoluteConfigurationDirectory) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // An empty expected name means that there is no place for the store. A relative or empty
    // XDG_CONFIG_HOME is passed over in favour of HOME, and a relative HOME is not used either.
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/varnemont/registry"},
        {"", "/home/u", "/home/u/.config/varnemont/registry"},
        {"relative/cfg", "/home/u", "/home/u/.config/varnemont/registry"},
        {"relative/cfg", "relative", ""},
        // A system name in UTF-8 stays as the system gave it.
        {"/cfg/jos\xC3\xA9", "/home/u", "/cfg/jos\xC3\xA9/varnemont/registry"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // A null pointer becomes nullopt, which keeps an unset variable apart from one set to the
        // empty string.
        EnvironmentGuard::Set("XDG_CONFIG_HOME",
                              c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        EnvironmentGuard::Set("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        EXPECT_EQ(RegistryStoreFileName(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // The last case left both variables unset, so Load and Save have no file to work on and must
    // say so. This differs from a known location without a file, which loads as an empty store.
    RegistryStore store;
    EXPECT_EQ(store.Load(), RegistryStatus::kNoLocation);
    EXPECT_EQ(store.Save(), RegistryStatus::kNoLocation);
}

TEST_F(RegistryStoreTest, AFileOthersMayWriteOrALinkIsNotRead) {
    EXPECT_EQ(ReadValue("Key", ""), "no such key or value") << "no file is an empty store";
    // The permissions of a file written this way depend on the umask, so they are set to 0600
    // before the store is expected to accept it.
    config_.Write("varnemont/registry", "[HKEY_CLASSES_ROOT\\Key]\n@=\"value\"\n");
    ::chmod(StoreFile().c_str(), 0600);
    EXPECT_EQ(ReadValue("Key", ""), "value");

    // The modes open the file for writing to the group (0620), to others (0602) and to both
    // (0666); either write bit is enough for a refusal.
    for (const mode_t mode : {0620, 0602, 0666}) {
        ::chmod(StoreFile().c_str(), mode);
        EXPECT_EQ(ReadValue("Key", ""), RegistryStatusText(RegistryStatus::kUnsafe)) << mode;
    }

    // The target is well formed and has mode 0600, so the refusal below is due to the link and not
    // to what it points to.
    config_.Write("elsewhere", "[HKEY_CLASSES_ROOT\\Key]\n@=\"planted\"\n");
    ::chmod((config_ / "elsewhere").c_str(), 0600);
    std::filesystem::remove(StoreFile());
    std::filesystem::create_symlink(config_ / "elsewhere", StoreFile());
    EXPECT_EQ(ReadValue("Key", ""), RegistryStatusText(RegistryStatus::kUnsafe));
}

TEST_F(RegistryStoreTest, ALineOfAnotherFormRefusesTheWholeFile) {
    // Each text breaks a rule of the format. For example, a percent sign needs two hexadecimal
    // digits after it, which rules out both %G1 and a lone %4, and a byte such as E9 has to be
    // written as an escape.
    const char* bad_lines[] = {
        "[HKEY_NOWHERE\\Key]",
        "[HKEY_CLASSES_ROOTX]",
        "[HKEY_CLASSES_ROOT\\Key",
        "[HKEY_CLASSES_ROOT\\Key]\n@=\"unclosed",
        "[HKEY_CLASSES_ROOT\\Key]\n@=\"a\"b\"",
        "[HKEY_CLASSES_ROOT\\Key]\n@=\"bad %G1\"",
        "[HKEY_CLASSES_ROOT\\Key]\n@=\"cut %4\"",
        "[HKEY_CLASSES_ROOT\\Key]\n@ = \"blanks\"",
        "[HKEY_CLASSES_ROOT\\Key]\nName=\"unquoted\"",
        "[HKEY_CLASSES_ROOT\\Key]\n@=\"raw \xE9\"",
    };
    for (const char* text : bad_lines) {
        RegistryStore store;
        // The good key comes first, so the parser has already passed it when it meets the bad
        // line. It must still not be found afterwards: a refused text leaves none of its keys in
        // the store.
        EXPECT_EQ(store.Parse(std::string("[HKEY_CLASSES_ROOT\\Good]\n@=\"x\"\n") + text),
                  RegistryStatus::kMalformed)
            << text;
        std::string value;
        EXPECT_EQ(store.Read(kClasses, "Good", "", value), RegistryStatus::kNotFound) << text;
    }
    RegistryStore store;
    EXPECT_EQ(store.Parse("@=\"before any key\"\n"), RegistryStatus::kMalformed);
    // Comments, blank lines and CRLF line ends are accepted. A bare root in brackets is the root
    // key itself, read back with an empty key name; "%25" decodes to the name "%", and "%e9" shows
    // that small hexadecimal digits work.
    EXPECT_EQ(store.Parse("; comment\r\n\r\n[HKEY_CLASSES_ROOT]\r\n\"%25\"=\"%e9\"\r\n"),
              RegistryStatus::kOk);
    std::string value;
    EXPECT_EQ(store.Read(kClasses, "", "%", value), RegistryStatus::kOk);
    EXPECT_EQ(value, "\xE9");
}

TEST_F(RegistryStoreTest, AnUpdateHoldsTheLockUntilTheStoreGoes) {
    {
        RegistryStore store;
        // The configuration directory is still empty here, so taking the lock also has to make the
        // varnemont directory and the lock file; the open below does not create either.
        ASSERT_TRUE(store.LockForUpdate());
        // Another program's update waits meanwhile.
        const int other = ::open((config_ / "varnemont/registry.lock").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(other, 0);
        // A flock lock belongs to the open file description, so a second open conflicts even
        // within one process. LOCK_NB turns the wait into an immediate EWOULDBLOCK; without it the
        // test would hang.
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(errno, EWOULDBLOCK);
        ::close(other);
        // No store file exists yet, and Load counts that as success with an empty store.
        ASSERT_EQ(store.Load(), RegistryStatus::kOk);
        store.Write(kClasses, "Key", "", "first");
        ASSERT_EQ(store.Save(), RegistryStatus::kOk);
    }
    RegistryStore store;
    ASSERT_TRUE(store.LockForUpdate()) << "the lock was released";
    ASSERT_EQ(store.Load(), RegistryStatus::kOk);
    std::string value;
    EXPECT_EQ(store.Read(kClasses, "Key", "", value), RegistryStatus::kOk);
    EXPECT_EQ(value, "first");
}

} // namespace
} // namespace platform
