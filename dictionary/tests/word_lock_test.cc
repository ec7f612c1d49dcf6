/*
 * Tests that a word read for update in a layered dictionary is locked against other processes,
 * whether or not the user dictionary has a record of it. The fixture writes a base and a user
 * dictionary to disk, and the test process and a forked peer each open them separately, so the
 * lock is the only thing they contend for. The peer obeys one-letter commands, and the status it
 * answers shows who holds the word at that moment. Steps depend on the ones before: a hold left in
 * either process changes what the next request answers.
 */
#include <csignal>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/customized_dictionary.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/entry_edits.h"
#include "dictionary/tests/forked_peer.h"
#include "dictionary/tests/isam_dictionary_fixture.h"

namespace {

// A user dictionary "CUSTOM" laid over a base "ESGEN" that holds "casa";
// the user dictionary holds "perro" and has no record of "casa" nor of the
// new word "zorro". Each process opens both itself.
class WordLockTest : public IsamDictionaryFixture {
protected:
    void SetUp() override {
        Create({{.root = "casa", .altText = "house"}});
        Create({{.root = "perro", .altText = "dog"}}, "CUSTOM");
    }

    // CCustomizedDictionary is built from raw pointers to the other two, so it is declared last:
    // members are destroyed in reverse order, and it goes before what it points to. Moving an
    // Opened leaves the heap objects where they are, so those pointers stay good.
    struct Opened {
        std::unique_ptr<CIsamDictionary> base;
        std::unique_ptr<CIsamDictionary> user;
        std::unique_ptr<CCustomizedDictionary> both;
    };

    Opened Open() const {
        Opened opened;
        opened.base = Make(CIsamDictionary::kOpenExisting);
        opened.user = Make(CIsamDictionary::kOpenExisting, "CUSTOM");
        opened.both = std::make_unique<CCustomizedDictionary>(opened.base.get(), opened.user.get());
        return opened;
    }

    // A peer process, with dictionaries of its own opened at its first
    // command, that holds `word` on 'h' (answering its status as a byte),
    // releases it on 'r' and dies without releasing on 'k'.
    std::unique_ptr<ForkedPeer> PeerFor(const std::string& word) const {
        // The shared pointer outlives a single command, so a word held on 'h' is still held by the
        // same dictionaries when 'r' arrives. It also keeps the lambda copyable, which a captured
        // unique_ptr would not.
        auto opened = std::make_shared<std::unique_ptr<Opened>>();
        return std::make_unique<ForkedPeer>([this, word, opened](char command) {
            if (*opened == nullptr) {
                *opened = std::make_unique<Opened>(Open());
            }
            CCustomizedDictionary& both = *(*opened)->both;
            switch (command) {
            case 'h':
                // The entries read are dropped; what counts is the lock taken on the way and the
                // status that tells whether it was.
                both.GetEntryFormsForUpdate(0, word.c_str());
                return static_cast<char>(both.TakeStatus());
            case 'r':
                return static_cast<char>(both.ReleaseEntry(0, word.c_str()));
            default:
                ::raise(SIGKILL);
                // SIGKILL cannot be caught, so no destructor gets to release the word; the return
                // only satisfies the lambda's result type.
                return '?';
            }
        });
    }
};

TEST_F(WordLockTest, AWordHeldByAnotherProcessIsRefusedUntilItsHolderReleasesOrDies) {
    struct Case {
        const char* word;
        const char* why;
    };
    for (const Case& c :
         {Case{"casa", "a base word the user dictionary has no record of"},
          Case{"perro", "a word of the user dictionary"}, Case{"zorro", "a new word"}}) {
        SCOPED_TRACE(std::string(c.word) + ": " + c.why);
        const std::unique_ptr<ForkedPeer> peer = PeerFor(c.word);
        ASSERT_TRUE(peer->Started());
        ASSERT_EQ(peer->Ask('h'), 0);

        Opened mine = Open();
        const CEntryList read = mine.both->GetEntryFormsForUpdate(0, c.word);
        EXPECT_EQ(mine.both->TakeStatus(), TBL_DATA_ALREADY_LOCKED);
        EXPECT_EQ(read.GetEntryFormsList()->GetCount(), 0u) << "nothing is read of a held word";
        CEntryList entries = OneEntryList(c.word, "mine");
        CTaggedPairList none;
        CTaggedPairList noForms;
        // Both kinds of store must be refused while the peer holds the word, the one that would
        // release it as well as the one that would keep it.
        EXPECT_EQ(mine.both->StoreEntryAndRelease(0, c.word, &entries, none, noForms),
                  TBL_DATA_ALREADY_LOCKED);
        EXPECT_EQ(mine.both->StoreEntry(0, c.word, &entries, none, noForms),
                  TBL_DATA_ALREADY_LOCKED);

        ASSERT_EQ(peer->Ask('r'), 0);
        mine.both->GetEntryFormsForUpdate(0, c.word);
        EXPECT_EQ(mine.both->TakeStatus(), 0) << "released by its holder";
        // The roles are now swapped. The release that follows is needed, as the peer could not
        // take the word again for the last part.
        EXPECT_EQ(peer->Ask('h'), TBL_DATA_ALREADY_LOCKED) << "held here now";
        EXPECT_EQ(mine.both->ReleaseEntry(0, c.word), 0);

        ASSERT_EQ(peer->Ask('h'), 0);
        mine.both->GetEntryFormsForUpdate(0, c.word);
        EXPECT_EQ(mine.both->TakeStatus(), TBL_DATA_ALREADY_LOCKED);
        EXPECT_EQ(peer->Ask('k'), ForkedPeer::kGone);
        peer->End();
        // The same objects that were refused a moment ago ask again, so the lock must have gone
        // with the peer and not by reopening the files.
        const CEntryList after = mine.both->GetEntryFormsForUpdate(0, c.word);
        EXPECT_EQ(mine.both->TakeStatus(), 0) << "given back when its holder died";
        EXPECT_EQ(mine.both->StoreEntryAndRelease(0, c.word, &entries, none, noForms), 0);
        // "casa" began as "house" and "perro" as "dog", so reading "mine" first shows that the
        // store took effect over either one.
        EXPECT_STREQ(
            mine.both->GetEntryForms(0, c.word).GetEntryFormsList()->GetAt(0).GetForm2().GetStr(),
            "mine");
    }
}

// The peer's 'h' serves as a probe of the lock. A refused probe leaves nothing to undo, but one
// that succeeds takes the word, so an 'r' must follow before this process writes again.
TEST_F(WordLockTest, AStoreKeepsTheWordAndTheOtherWritersGiveItBack) {
    const std::unique_ptr<ForkedPeer> peer = PeerFor("zorro");
    Opened mine = Open();
    CEntryList entries = OneEntryList("zorro", "fox");
    CTaggedPairList none;
    CTaggedPairList noForms;
    mine.both->GetEntryFormsForUpdate(0, "zorro");
    ASSERT_EQ(mine.both->TakeStatus(), 0);
    ASSERT_EQ(mine.both->StoreEntry(0, "zorro", &entries, none, noForms), 0);
    EXPECT_EQ(peer->Ask('h'), TBL_DATA_ALREADY_LOCKED) << "kept after a store";
    ASSERT_EQ(mine.both->StoreEntryAndRelease(0, "zorro", &entries, none, noForms), 0);
    EXPECT_EQ(peer->Ask('h'), 0) << "given back by the store that releases";
    EXPECT_EQ(peer->Ask('r'), 0);

    // A writer that never read the word takes it for its write alone.
    EXPECT_EQ(mine.both->AppendEntry(0, "zorro", &entries, none), 0);
    EXPECT_EQ(peer->Ask('h'), 0) << "given back by an append";
    EXPECT_EQ(peer->Ask('r'), 0);
    CTaggedPairList removed;
    // The removal goes straight to the user dictionary, where the append has left a record, and
    // not through the layered one.
    EXPECT_EQ(mine.user->RemoveEntry(0, "zorro", removed), 0);
    EXPECT_EQ(peer->Ask('h'), 0) << "given back by a removal";
}

} // namespace
