/*
 * Runs the editor against a real translation engine and real files: a word is typed, stored and
 * read back through a second session, and a word held by another process is opened. SetUp first
 * lays out a run directory and loads the workbench's resources, then starts the engine; the
 * held-word fixture starts a second process between these two steps. NewPair opens a session for a
 * direction and MakeEditor puts an editor over it, so one test can have several sessions on the
 * same engine.
 */
#include <csignal>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "core/tests/reported_messages.h"
#include "core/wide_string.h"
#include "dictionary/tests/forked_peer.h"
#include "documents/services/language_pair_ref.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "tools/datatool/commands.h"
#include "workbench/editing/entry_editor.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"

namespace {

// The lookup window's resources, as the workbench's resource file has them.
constexpr svl::ResId kLookup{svl::ResType::kMDIWindow, 1293};
constexpr svl::ResId kEditor = svl::ResId{svl::ResType::kControl, 201}.In(kLookup);
constexpr svl::ResId kWordField = svl::ResId{svl::ResType::kEdit, 206}.In(kLookup);
constexpr svl::ResId kDictionaries = svl::ResId{svl::ResType::kListBox, 212}.In(kLookup);
constexpr svl::ResId kParts = svl::ResId{svl::ResType::kListBox, 215}.In(kLookup);
constexpr svl::ResId kLineField = svl::ResId{svl::ResType::kEdit, 226}.In(kLookup);

// The editor over a real engine in a writable run directory of its own
// (the fixture's pairs, German-French among them), in a window of the lookup window's
// resources.
class EntryEditorEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        // The directory and the compiled rules have to be in place before the engine is
        // initialized, as it works on those files.
        LayOutRun();
        StartEngine();
    }
    // The run directory and the workbench's resources.
    void LayOutRun() {
        run_.LayOut();
        // The fixture's files hold no rule base for German to French: the
        // same rules compiled for it, so that the direction is offered.
        const std::string manifest = FixtureSources() + "/rules/GFGEN.manifest";
        // The temporary stream is closed at the end of this statement, so the manifest is complete
        // on disk when RunRulebaseCommand reads it.
        std::ofstream(manifest) << "ruleset Sentence main Procedure\n"
                                   "ruleset Words Translations DepthTraverse\n"
                                   "ruleset Generation Inflection DepthTraverse\n";
        const std::string directory = run_.Dir().Path();
        const char* arguments[] = {manifest.c_str(), directory.c_str()};
        ASSERT_EQ(RunRulebaseCommand(2, arguments), 0);
        std::string error;
        // Loaded into the shared manager in Spanish, so the texts and sizes that the tests expect
        // are those of this file.
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
    }
    void StartEngine() {
        engine_.Initialize(CWideString());
        settings_.SetInitials(CDynString("ABC"));
        application_.SetConfigFile(&settings_);
    }
    void TearDown() override {
        // The editor goes while the settings, the engine and the host window are still there.
        editor_.reset();
        application_.SetConfigFile(nullptr);
    }

    LanguagePairRef NewPair(std::int32_t direction) {
        // Each call opens a session of its own, so two pairs for direction 0 do not share the
        // status that Error(session) gives.
        const std::int32_t session = engine_.NewSession();
        engine_.SetDirection(session, direction);
        return LanguagePairRef(&engine_, session);
    }

    void MakeEditor(const LanguagePairRef& pair) {
        editor_ = std::make_unique<EntryEditor>(&host_, kEditor);
        editor_->SetLanguagePair(pair);
        host_.Show();
    }

    ReportedMessages reports_;
    // Declared before the engine and so destroyed after it, which keeps the directory object until
    // the engine is gone.
    RunDirectory run_;
    CTranslationEngine engine_;
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    ConfigFile settings_;
    svl::MDIWindow host_{nullptr, kLookup};
    std::unique_ptr<EntryEditor> editor_;
};

TEST_F(EntryEditorEndToEndTest, ANewWordTypedAndAcceptedIsFoundThroughAnotherReference) {
    // This session is opened before the word exists and is asked again at the end, which shows
    // that a store reaches sessions already open.
    const LanguagePairRef reader = NewPair(0);
    ASSERT_FALSE(reader.IsWordKnown(CDynString("zorblax")));

    MakeEditor(NewPair(0));
    // The specify-inflections dialog chooses the class the spelling rules
    // give.
    std::int32_t asked = 0;
    // Takes the dialog's place: it fills in the class and returns true, and the counter shows that
    // F5 led here once.
    editor_->SetMorphologyDialog([&](MorphologyRequest& request) {
        ++asked;
        request.inflectionClass = static_cast<std::uint8_t>(
            engine_.ApplySpellingRule(reader.GetSession(), DynToWideString(request.word),
                                      request.partOfSpeech, request.gender));
        return true;
    });
    editor_->AddWord();
    ASSERT_TRUE(editor_->IsNewEntry());
    ASSERT_TRUE(driver_.TypeText(kWordField, "zorblax"));
    ASSERT_TRUE(driver_.PressKey(kWordField, svl::KeyCode(svl::kKeyTab)));
    ASSERT_TRUE(driver_.PressKey(kDictionaries, svl::KeyCode(svl::kKeyTab)));
    ASSERT_EQ(editor_->GetCurrentLine(), 1);
    // kKeyF1 + 4 is F5, the key named in the morphology button's hint.
    ASSERT_TRUE(driver_.PressKey(kParts, svl::KeyCode(svl::kKeyF1 + 4)));
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(driver_.PressKey(kParts, svl::KeyCode(svl::kKeyTab)));
    ASSERT_EQ(editor_->GetCurrentLine(), 2);
    ASSERT_TRUE(driver_.TypeText(kLineField, "zorblax"));
    // No Tab has left the translation line, so Accept has to take the text over from the field
    // before it stores.
    editor_->Accept();

    // gtest evaluates the message only after a failure, so front() is not called on an empty list.
    EXPECT_TRUE(driver_.Boxes().empty()) << driver_.Boxes().front().text.Bytes();

    EXPECT_FALSE(editor_->IsNewEntry()) << "the stored word is open as an existing entry";
    EXPECT_EQ(editor_->GetState(), EntryEditor::kStored);
    EXPECT_EQ(std::string(editor_->GetEditorWord().GetStr()), "zorblax")
        << "reopened through its reading";
    EXPECT_EQ(editor_->GetLineCount(), 3);
    EXPECT_TRUE(editor_->IsEditable());
    EXPECT_TRUE(reader.IsWordKnown(CDynString("zorblax")));
    // Read through the other session, so the values come from the dictionary and not from the
    // editor's own nodes.
    const CEntryList read = engine_.GetEntries(reader.GetSession(), 0, CWideString("zorblax"));
    ASSERT_EQ(read.GetEntryFormsList()->GetCount(), 1u);
    const CEntryForms sense = read.GetEntryFormsList()->GetAt(0);
    // The test chose no part of speech, so 1 is the one a new entry starts with.
    EXPECT_EQ(sense.GetPartOfSpeech(), 1);
    EXPECT_EQ(std::string(sense.GetForm2().GetStr()), "zorblax");
    EXPECT_EQ(std::string(sense.GetForm5().GetStr()), "ABC");
}

TEST_F(EntryEditorEndToEndTest, AGermanSourceOffersFourGendersAndEnglishThree) {
    MakeEditor(NewPair(0));
    // The list is filled by hand, as its length depends on the pair's source language and no word
    // is open.
    editor_->SectionPanel().genders_.Fill(NewPair(0));
    EXPECT_EQ(editor_->SectionPanel().genders_.GetEntryCount(), 3);

    // German to French, by the languages' Windows identifiers.
    const LanguagePairRef german = NewPair(engine_.Direction(7, 12));
    // Guards the two language numbers above: with another source language the count of four would
    // say nothing about German.
    ASSERT_EQ(LanguageOfLangId(engine_.SessionSourceLang(german.GetSession())), kLangGerman);
    editor_->SectionPanel().genders_.Fill(german);
    EXPECT_EQ(editor_->SectionPanel().genders_.GetEntryCount(), 4);
}

TEST_F(EntryEditorEndToEndTest, TheWorkbenchsResourcesHoldThePanelsTextsAndPictures) {
    MakeEditor(NewPair(0));
    EXPECT_EQ(editor_->WordPanel().delete_.GetHint().Bytes(), "Borrar entrada");
    EXPECT_EQ(editor_->SectionPanel().morphology_.GetHint().Bytes(), "Morfología <F5>");
    EXPECT_EQ(editor_->LinePanel().new_line_.GetHint().Bytes(), "Nueva línea <Ctrl-Enter>");
    for (const std::uint16_t picture : {597, 598, 599, 630, 631, 632, 639, 640, 641, 642, 643,
                                        644, 648, 649, 650, 651, 652, 653, 657, 658, 659}) {
        // The number is printed with a failure, so a picture that does not come out at 16 by 16
        // can be named.
        const svl::Bitmap bitmap(svl::ResId{svl::ResType::kBitmap, picture});
        EXPECT_EQ(bitmap.GetSizePixel(), (svl::Size{16, 16})) << picture;
    }
    EXPECT_EQ(editor_->WordPanel().LineHeight(), 22) << "the word field's height";
}

// Another process with an engine of its own, started before this one's
// engine opens the files (nothing open is shared across the fork): it holds
// "cat" for editing on 'h', answering the session's status as a byte, and
// dies without releasing it on 'k'.
class EntryEditorHeldWordTest : public EntryEditorEndToEndTest {
protected:
    // The order matters: the peer needs the run directory, must be forked before this process
    // starts its engine, and must hold "cat" before a test runs.
    void SetUp() override {
        LayOutRun();
        // The handler keeps the engine through a pointer that lasts between commands. An engine
        // local to the handler would be destroyed once 'h' was answered and could no longer hold
        // the word.
        auto engine = std::make_shared<std::unique_ptr<CTranslationEngine>>();
        peer_ = std::make_unique<ForkedPeer>([engine](char command) {
            if (command != 'h') {
                ::raise(SIGKILL);
            }
            *engine = std::make_unique<CTranslationEngine>();
            (*engine)->Initialize(CWideString());
            const std::int32_t session = (*engine)->NewSession();
            (*engine)->SetDirection(session, 0);
            (*engine)->GetEntriesForEdit(session, 0, CWideString("cat"));
            // The status comes back as a char: 0 when the word was taken for editing, 35 when
            // another process has it.
            return static_cast<char>((*engine)->Error(session));
        });
        ASSERT_TRUE(peer_->Started());
        // Waiting for this answer makes sure the word is held before this process starts its own
        // engine.
        ASSERT_EQ(peer_->Ask('h'), 0);
        StartEngine();
    }

    std::unique_ptr<ForkedPeer> peer_;
};

TEST_F(EntryEditorHeldWordTest, AWordAnotherProcessHoldsIsOnlyShownUntilItsHolderDies) {
    const LanguagePairRef pair = NewPair(0);
    // The engine is asked directly first, so a failure here points at its lock and not at the
    // editor.
    engine_.GetEntriesForEdit(pair.GetSession(), 0, CWideString("cat"));
    EXPECT_EQ(engine_.Error(pair.GetSession()), 35) << "the lock conflict";

    MakeEditor(pair);
    editor_->ShowWord(CDynString("cat"));
    EXPECT_FALSE(editor_->IsEditable());
    EXPECT_TRUE(driver_.Boxes().empty()) << "opening a held word shows no box";
    editor_->DeleteWord();
    ASSERT_EQ(driver_.Boxes().size(), 1u) << "no question to delete";
    // \xE1 is the letter á in the one-byte character set of this text.
    EXPECT_EQ(driver_.Boxes().back().text.Bytes(),
              "No es posible borrar esta palabra porque otro\nproceso la est\xE1 bloqueando.");

    // The peer kills itself with a signal, so no destructor runs and nothing in its code releases
    // the word; the hold has to end with the process.
    EXPECT_EQ(peer_->Ask('k'), ForkedPeer::kGone);
    peer_->End();
    editor_->ShowWord(CDynString("cat"));
    EXPECT_TRUE(editor_->IsEditable()) << "given back when its holder died";
    // Still the box of the refused deletion and no other.
    EXPECT_EQ(driver_.Boxes().size(), 1u);
}

} // namespace
