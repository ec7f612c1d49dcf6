#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/lang_string.h"
#include "core/language_table.h"
#include "dictionary/edit_batch.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/look_up_session.h"
#include "dictionary/tests/as_user_who_cannot_write.h"
#include "dictionary/tests/entry_edits.h"
#include "dictionary/tests/forked_peer.h"
#include "dictionary/tests/isam_dictionary_fixture.h"

namespace {

// What a look-up of CASA saw, as the peer answers: the old meaning, the new
// one, both over a run of look-ups, a failure, or a look-up slower than a
// reader may be kept waiting.
constexpr char kOld = 'o';
constexpr char kNew = 'n';
constexpr char kMixed = 'm';
constexpr char kFailed = 'e';
constexpr char kSlow = 's';

// Longer than any look-up takes unless it waits for a writer; the writers
// below hold their lock for longer than this while the reader reads.
constexpr auto kWaitBound = std::chrono::milliseconds(1000);

// Two processes on one dictionary, ESGEN, holding casa ("house"), perro
// ("dog") and gato ("cat"), and "casas" as a form of casa.
class IsamDictionaryTwoProcessTest : public IsamDictionaryFixture {
protected:
    void SetUp() override {
        Create({{"casa", 1, "house"}, {"perro", 1, "dog"}, {"gato", 1, "cat"}});
        const auto dictionary = Make(CIsamDictionary::kOpenExisting);
        ASSERT_EQ(StoreOneEntry(*dictionary, "casa", "house", "casas"), 0);
    }

    // The meaning of `root`'s first entry; "none" when it is not found, and
    // "error" on a failure.
    static std::string MeaningOf(CDictionary& dictionary, const char* key) {
        CSimpleWordRef word;
        const bool found = dictionary.FindEntry(key, &word);
        if (dictionary.TakeStatus() != 0) {
            return "error";
        }
        return found ? word.GetEntryAltText(0).GetStr() : "none";
    }

    // The roots the form index files under `form`, joined with ','.
    static std::string RootsOf(CDictionary& dictionary, const char* form) {
        CTaggedTextList forms;
        std::string roots;
        if (dictionary.GetForms(form, forms)) {
            for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
                roots += std::string(i == 0 ? "" : ",") + forms.GetAt(i).text.GetStr();
            }
        }
        return roots;
    }

    // A reader in another process: 'r' looks CASA up many times, with and
    // without sessions; 'S' starts a session and looks it up, 'T' looks it
    // up in that session, 'E' ends it and looks it up again.
    std::unique_ptr<ForkedPeer> StartReader() {
        return std::make_unique<ForkedPeer>([this](char command) {
            if (reader_ == nullptr) {
                reader_ = Make(CIsamDictionary::kOpenExisting);
            }
            switch (command) {
            case 'r':
                return ReadMany(*reader_);
            case 'S':
                session_ = std::make_unique<CLookUpSession>(*reader_);
                return Seen(MeaningOf(*reader_, "CASA"));
            case 'T':
                return Seen(MeaningOf(*reader_, "CASA"));
            case 'E':
                session_.reset();
                return Seen(MeaningOf(*reader_, "CASA"));
            default:
                return kFailed;
            }
        });
    }

    static char Seen(const std::string& meaning) {
        return meaning == "house" ? kOld : meaning == "home" ? kNew : kFailed;
    }

    static char ReadMany(CDictionary& dictionary) {
        bool old = false;
        bool fresh = false;
        for (int i = 0; i < 200; ++i) {
            std::unique_ptr<CLookUpSession> session;
            if (i % 2 == 0) {
                session = std::make_unique<CLookUpSession>(dictionary);
            }
            const auto start = std::chrono::steady_clock::now();
            const char seen = Seen(MeaningOf(dictionary, "CASA"));
            if (std::chrono::steady_clock::now() - start > kWaitBound) {
                return kSlow;
            }
            if (seen == kFailed) {
                return kFailed;
            }
            old = old || seen == kOld;
            fresh = fresh || seen == kNew;
        }
        return old && fresh ? kMixed : old ? kOld : kNew;
    }

    std::unique_ptr<CIsamDictionary> reader_;
    std::unique_ptr<CLookUpSession> session_;
};

TEST_F(IsamDictionaryTwoProcessTest, AReaderNeverWaitsNorFailsAndSeesAnEditOnlyAfterItsCommit) {
    // Forked before this process opens the files.
    const std::unique_ptr<ForkedPeer> reader = StartReader();
    ASSERT_TRUE(reader->Started());
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);

    // Both read at once.
    reader->Send('r');
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(MeaningOf(*dictionary, "CASA"), "house");
    }
    EXPECT_EQ(reader->Receive(), kOld);

    {
        // This process writes and holds its write lock while the other reads.
        CEditBatch batch(*dictionary);
        ASSERT_EQ(StoreOneEntry(*dictionary, "casa", "home"), 0);
        EXPECT_EQ(reader->Ask('r'), kOld) << "nothing is seen before the commit, nor waited for";
        EXPECT_EQ(reader->Ask('S'), kOld);
        ASSERT_EQ(batch.Finish(), 0);
    }
    EXPECT_EQ(reader->Ask('T'), kOld) << "a session reads the state it began with";
    EXPECT_EQ(reader->Ask('E'), kNew) << "the commit is seen after the session";
    EXPECT_EQ(reader->Ask('r'), kNew);

    // This process edits, a commit each, while the other reads.
    reader->Send('r');
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(StoreOneEntry(*dictionary, "casa", i % 2 == 0 ? "house" : "home"), 0);
    }
    const char seen = reader->Receive();
    EXPECT_TRUE(seen == kOld || seen == kNew || seen == kMixed) << seen;
}

TEST_F(IsamDictionaryTwoProcessTest, ALookUpAfterAnotherProcessEditsAnswersTheNewEntries) {
    dir_.Write("ESGEN.frq", "perro\n");
    ForkedPeer editor([this](char command) {
        const auto dictionary = Make(CIsamDictionary::kOpenExisting);
        switch (command) {
        case '1':
            return StoreOneEntry(*dictionary, "casa", "home", "casitas") == 0 &&
                           StoreOneEntry(*dictionary, "perro", "hound") == 0
                       ? 'y'
                       : 'n';
        case '2':
            return StoreOneEntry(*dictionary, "casa", "dwelling") == 0 ? 'y' : 'n';
        default:
            return 'n';
        }
    });
    ASSERT_TRUE(editor.Started());
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    // Asked once, so that the answers are kept.
    EXPECT_EQ(MeaningOf(*dictionary, "CASA"), "house");
    EXPECT_EQ(MeaningOf(*dictionary, "PERRO"), "dog");
    EXPECT_EQ(RootsOf(*dictionary, "CASITAS"), "");

    ASSERT_EQ(editor.Ask('1'), 'y');
    EXPECT_EQ(MeaningOf(*dictionary, "CASA"), "home");
    EXPECT_EQ(MeaningOf(*dictionary, "PERRO"), "hound") << "a frequent word as well";
    EXPECT_EQ(RootsOf(*dictionary, "CASITAS"), "casa");

    {
        CLookUpSession session(*dictionary);
        EXPECT_EQ(MeaningOf(*dictionary, "CASA"), "home");
        ASSERT_EQ(editor.Ask('2'), 'y');
        EXPECT_EQ(MeaningOf(*dictionary, "CASA"), "home") << "the session's state";
    }
    CLookUpSession session(*dictionary);
    EXPECT_EQ(MeaningOf(*dictionary, "CASA"), "dwelling") << "in the next session";
}

TEST_F(IsamDictionaryTwoProcessTest, ABatchKilledHalfwayLeavesTheDictionaryAsItWas) {
    // Enough for a batch that committed in pieces to show; the benchmark
    // loads tens of thousands per batch.
    constexpr int kHeadwords = 2000;
    const auto root = [](int i) { return "palabra" + std::to_string(i); };
    const auto load = [&](CDictionary& dictionary, int count) {
        for (int i = 0; i < count; ++i) {
            CEntryList entries = OneEntryList(root(i).c_str(), "word");
            CTaggedPairList forms = FormChange((root(i) + "s").c_str(), root(i).c_str());
            if (dictionary.AppendEntry(0, root(i).c_str(), &entries, forms) != 0) {
                return false;
            }
        }
        return true;
    };
    {
        ForkedPeer loader([&](char) {
            const auto dictionary = Make(CIsamDictionary::kOpenExisting);
            CEditBatch batch(*dictionary);
            load(*dictionary, kHeadwords / 2);
            // Killed with the batch half loaded.
            ::kill(::getpid(), SIGKILL);
            return 'n';
        });
        EXPECT_EQ(loader.Ask('k'), ForkedPeer::kGone);
    }
    const auto dictionary = Make(CIsamDictionary::kOpenExisting);
    EXPECT_EQ(dictionary->Count(), 3);
    EXPECT_EQ(MeaningOf(*dictionary, "PALABRA0"), "none");
    EXPECT_EQ(RootsOf(*dictionary, "PALABRA0S"), "");
    EXPECT_EQ(MeaningOf(*dictionary, "CASA"), "house");

    {
        CEditBatch batch(*dictionary);
        ASSERT_TRUE(load(*dictionary, kHeadwords));
        ASSERT_EQ(batch.Finish(), 0);
    }
    const auto reopened = Make(CIsamDictionary::kOpenExisting);
    EXPECT_EQ(reopened->Count(), kHeadwords + 3);
    for (int i : {0, kHeadwords / 2, kHeadwords - 1}) {
        const std::string key = MakeEntryKey(root(i).c_str(), kLangSpanish).GetStr();
        EXPECT_EQ(MeaningOf(*reopened, key.c_str()), "word") << key;
        EXPECT_EQ(RootsOf(*reopened, (key + "S").c_str()), root(i)) << key;
    }
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(IsamDictionaryTwoProcessTest, AReadOnlyFileInAReadOnlyDirectoryOpensAndIsNotChanged) {
    const std::string file = dir_ / "ESGEN.CDS";
    const std::string bytes = FileBytes(file);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(dir_.Path().c_str(), 0555), 0);
    const int result = AsAUserWhoCannotWrite([this] {
        const auto dictionary = Make(CIsamDictionary::kOpenExisting);
        if (dictionary->GetStatus() != 0) {
            return 1;
        }
        if (dictionary->IsModifiable()) {
            return 2;
        }
        const CLookUpSession session(*dictionary);
        if (MeaningOf(*dictionary, "CASA") != "house" || RootsOf(*dictionary, "CASAS") != "casa" ||
            MeaningOf(*dictionary, "ZORRO") != "none") {
            return 3;
        }
        return StoreOneEntry(*dictionary, "casa", "home") != 0 ? 0 : 4;
    });
    ::chmod(dir_.Path().c_str(), 0755);
    if (result == 100) {
        GTEST_SKIP() << "cannot take another user's identity here";
    }
    EXPECT_EQ(result, 0) << "1 not opened, 2 modifiable, 3 look-ups failed, 4 a write succeeded";
    EXPECT_EQ(FileBytes(file), bytes);
}

} // namespace
