#include "workbench/editing/entry_editor.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/drawing_driver.h"
#include "workbench/editing/tests/editor_fixture.h"
#include "workbench/shell/workbench_command_line.h"

namespace {

using namespace editor_ids;
constexpr std::uint16_t kCtrl = svl::kKeyMod1;
constexpr std::uint16_t kShift = svl::kKeyShift;

// Local noon of the day, in seconds since 1970.
std::int32_t LocalNoon(int year, int month, int day) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    date.tm_isdst = -1;
    return static_cast<std::int32_t>(std::mktime(&date));
}

// The colour of a pixel inside the character cell `column` (of 8 pixels,
// the fixed metrics' width) from `x` on the line whose top is `top`.
std::uint32_t InkAt(const EntryEditor& editor, std::int32_t x, int column, std::int32_t top) {
    // Looks at one point of the cell, 3 to the right and 6 down, so it tells ink from paper but
    // not which letter. With x = 100, column 5 and top 45 it reads the pixel (143, 51).
    return editor.GetPixel({x + column * 8 + 3, top + 6}).GetRgbValue();
}

TEST_F(EditorTest, AWordOpensAsLinesWithTheFirstTranslationLineBeingEdited) {
    MakeEditor();
    editor_->ShowWord(CDynString("casa"));

    ASSERT_EQ(editor_->GetLineCount(), 3);
    EXPECT_EQ(KindAt(0), EntryNode::kRootWord);
    EXPECT_EQ(KindAt(1), EntryNode::kSection);
    EXPECT_EQ(KindAt(2), EntryNode::kLine);
    EXPECT_EQ(editor_->GetCurrentLine(), 2);
    EXPECT_TRUE(editor_->IsEditable());
    EXPECT_FALSE(editor_->IsModified());
    EXPECT_TRUE(editor_->AreAcceleratorsInstalled());
    EXPECT_EQ(driver_.GetText(kLineField).Bytes(), "house");
    EXPECT_TRUE(driver_.IsVisible(kLineField));
    // The host hears two states in this order: the word is open, then a line of it is chosen.
    EXPECT_EQ(states_, (std::vector<int>{EntryEditor::kOpened, EntryEditor::kLineChosen}));
    // The word is read before it is locked, so a word whose lock is refused can still be shown.
    EXPECT_EQ(engine_.log, (std::vector<std::string>{"read 0 casa", "lock 0 casa"}));
}

TEST_F(EditorTest, CtrlReturnAddsALineAfterALineAndASectionAfterASection) {
    OpenCasa();
    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyReturn));
    ASSERT_EQ(editor_->GetLineCount(), 4);
    EXPECT_EQ(KindAt(3), EntryNode::kLine);
    EXPECT_EQ(editor_->GetCurrentLine(), 3) << "the new line is current";
    EXPECT_TRUE(LineAt(3).IsBlank());
    EXPECT_EQ(Str(LineAt(2).translation), "house");
    EXPECT_TRUE(editor_->IsModified());

    ASSERT_TRUE(Press(kLineField, kShift | svl::kKeyTab));
    ASSERT_TRUE(Press(kLineField, kShift | svl::kKeyTab));
    ASSERT_EQ(editor_->GetCurrentLine(), 1);
    ASSERT_TRUE(Press(kParts, kCtrl | svl::kKeyReturn));
    // A section comes with a blank translation line of its own, so 4 lines become 6.
    ASSERT_EQ(editor_->GetLineCount(), 6);
    EXPECT_EQ(KindAt(4), EntryNode::kSection) << "after the section and its two lines";
    EXPECT_EQ(KindAt(5), EntryNode::kLine);
    EXPECT_EQ(editor_->GetCurrentLine(), 4);

    ASSERT_TRUE(Press(kParts, kCtrl | svl::kKeyReturn));
    EXPECT_EQ(editor_->GetLineCount(), 6) << "no second blank section";
    EXPECT_EQ(editor_->GetCurrentLine(), 4) << "the blank one is current";
}

TEST_F(EditorTest, DeletingKeepsTheOnlyLineAndAsksNothingForABlankOne) {
    OpenCasa();
    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyDelete));
    EXPECT_EQ(editor_->GetLineCount(), 3);
    EXPECT_EQ(LastBox(),
              "Se debe indicar al menos una  traducción\npara cada parte de la oración.");
    EXPECT_FALSE(editor_->IsModified());

    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyReturn));
    // The refusal above has already shown a box, so the count is kept and compared instead of
    // expecting none.
    const std::size_t boxes = driver_.Boxes().size();
    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyDelete));
    EXPECT_EQ(driver_.Boxes().size(), boxes) << "a blank line goes without a question";
    EXPECT_EQ(editor_->GetLineCount(), 3);
    // The line above the deleted one becomes current.
    EXPECT_EQ(editor_->GetCurrentLine(), 2);

    // A line with a translation goes only on Yes.
    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyReturn));
    ASSERT_TRUE(driver_.TypeText(kLineField, "hogar"));
    // The answer is queued first, because the box is opened and answered while the key is being
    // handled.
    driver_.QueueAnswer(svl::kRetNo);
    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyDelete));
    EXPECT_EQ(LastBox(), "¿Desea borrar la traducción \"hogar\"?");
    EXPECT_EQ(editor_->GetLineCount(), 4);
    driver_.QueueAnswer(svl::kRetYes);
    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyDelete));
    EXPECT_EQ(editor_->GetLineCount(), 3);

    // The only section of a word stays too.
    ASSERT_TRUE(Press(kLineField, kShift | svl::kKeyTab));
    // The same key pressed in the section's list is about the whole section, so the refusal has
    // the text for parts of speech.
    ASSERT_TRUE(Press(kParts, kCtrl | svl::kKeyDelete));
    EXPECT_EQ(editor_->GetLineCount(), 3);
    EXPECT_EQ(LastBox(),
              "Se debe definir al menos una parte de la oración\npara cada palabra matriz.");
}

TEST_F(EditorTest, AcceptWithoutChangeAndTabPastEitherEndOnlyTellTheHost) {
    OpenCasa();
    editor_->Accept();
    // The whole list is compared, so this one state is told and no other.
    EXPECT_EQ(states_, std::vector<int>{EntryEditor::kUnchanged});
    EXPECT_TRUE(driver_.Boxes().empty());
    EXPECT_FALSE(editor_->AreAcceleratorsInstalled());
    // The two calls are the read and the lock made on opening.
    EXPECT_EQ(engine_.log.size(), 2u) << "nothing stored";

    // Accept ended the editing and removed the accelerators, so the editor is activated again
    // before the next key.
    editor_->Activate();
    states_.clear();
    ASSERT_TRUE(Press(kLineField, svl::kKeyTab));
    EXPECT_EQ(states_, std::vector<int>{EntryEditor::kPastLastLine});
    EXPECT_FALSE(editor_->AreAcceleratorsInstalled());

    editor_->Activate();
    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyHome));
    EXPECT_EQ(editor_->GetCurrentLine(), 0);
    states_.clear();
    ASSERT_TRUE(Press(kEditor, kShift | svl::kKeyTab));
    EXPECT_EQ(states_, std::vector<int>{EntryEditor::kBeforeFirstLine});
}

TEST_F(EditorTest, CtrlUpAndDownMoveALineAmongItsSiblingsOnly) {
    // The same part of speech and class put both senses into one section: root word, section and
    // two lines make 4.
    engine_.Put(
        0, "casa",
        ListOf({Sense("casa", kNounCode, 4, "house"), Sense("casa", kNounCode, 4, "home")}));
    OpenCasa(4);
    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyUp));
    EXPECT_FALSE(editor_->IsModified()) << "the first line has nothing above it";
    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyDown));
    EXPECT_EQ(Str(LineAt(2).translation), "home");
    EXPECT_EQ(Str(LineAt(3).translation), "house");
    EXPECT_EQ(editor_->GetCurrentLine(), 3) << "the moved line stays current";
    EXPECT_TRUE(editor_->IsModified());
    // "house" is now the last line of its section, so moving down again changes nothing.
    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyDown));
    EXPECT_EQ(Str(LineAt(3).translation), "house");
}

TEST_F(EditorTest, TheEditKeysWorkInTheLinesField) {
    OpenCasa();
    ASSERT_TRUE(driver_.Click(kLineField));
    ASSERT_TRUE(Press(kLineField, svl::kKeyHome));
    ASSERT_TRUE(Press(kLineField, kShift | svl::kKeyEnd));
    // Letter keys follow each other from kKeyA, so X is kKeyA + 23 and V is kKeyA + 21.
    ASSERT_TRUE(Press(kLineField, kCtrl | (svl::kKeyA + ('X' - 'A'))));
    EXPECT_EQ(driver_.GetText(kLineField).Bytes(), "");
    ASSERT_TRUE(Press(kLineField, kCtrl | (svl::kKeyA + ('V' - 'A'))));
    // The second paste shows that the cut text stays on the clipboard after the first one.
    ASSERT_TRUE(Press(kLineField, kCtrl | (svl::kKeyA + ('V' - 'A'))));
    EXPECT_EQ(driver_.GetText(kLineField).Bytes(), "househouse");
    ASSERT_TRUE(Press(kLineField, svl::kKeyHome));
    ASSERT_TRUE(Press(kLineField, svl::kKeyDelete));
    EXPECT_EQ(driver_.GetText(kLineField).Bytes(), "ousehouse");
    EXPECT_EQ(editor_->GetLineCount(), 3) << "Delete is the field's, not the line's";
}

TEST_F(EditorTest, RejectDropsTheChangesOnlyOnYes) {
    OpenCasa();
    // Typed text goes to the end of the field, so "house" becomes "houses".
    ASSERT_TRUE(driver_.TypeText(kLineField, "s"));
    driver_.QueueAnswer(svl::kRetNo);
    editor_->Reject();
    EXPECT_EQ(LastBox(), "¿Desea rechazar todos los cambios?");
    EXPECT_EQ(driver_.GetText(kLineField).Bytes(), "houses");
    driver_.QueueAnswer(svl::kRetYes);
    editor_->Reject();
    EXPECT_EQ(driver_.GetText(kLineField).Bytes(), "house");
    // Field and node both have the dictionary's value again, which is why the entry no longer
    // counts as modified.
    EXPECT_EQ(Str(LineAt(2).translation), "house");
    EXPECT_FALSE(editor_->IsModified());
    EXPECT_TRUE(editor_->IsEditable());
}

TEST_F(EditorTest, AddWordAsksAboutUnsavedChangesAndCancelKeepsTheEntry) {
    OpenCasa();
    ASSERT_TRUE(driver_.TypeText(kLineField, "s"));
    driver_.QueueAnswer(svl::kRetCancel);
    editor_->AddWord();
    EXPECT_EQ(LastBox(), "¿Desea guardar los cambios\nantes de continuar?");
    EXPECT_FALSE(editor_->IsNewEntry());
    // The typed text is in the node by now and still counts as a change; Cancel undoes neither.
    EXPECT_EQ(Str(LineAt(2).translation), "houses");
    EXPECT_TRUE(editor_->IsModified());

    // No drops the change and goes on to the new entry, where Cancel stayed with the old one.
    driver_.QueueAnswer(svl::kRetNo);
    editor_->AddWord();
    EXPECT_TRUE(editor_->IsNewEntry());
    EXPECT_EQ(editor_->GetCurrentLine(), 0);
    EXPECT_TRUE(driver_.IsVisible(kWordField)) << "a new word's field is shown";

    // Deleting the word of a new entry asks nothing and deletes nothing.
    const std::size_t boxes = driver_.Boxes().size();
    editor_->DeleteWord();
    EXPECT_EQ(driver_.Boxes().size(), boxes);
    // The blank entry keeps its root word, section and translation line.
    EXPECT_EQ(editor_->GetLineCount(), 3);
    // "casa" was released when its entry was left. That this is still the last call shows that
    // DeleteWord asked nothing of the engine.
    EXPECT_EQ(engine_.log.back(), "release 0 casa") << "no removal";
}

TEST_F(EditorTest, AWordOfTheFixedPartIsNotDeleted) {
    CEntryList fixed = ListOf({Sense("casa", kNounCode, 4, "house")});
    // The status belongs to the entry list and not to a sense, and it has to be there before the
    // word is opened.
    fixed.SetStatus(EntryFieldHandler2::kOriginal);
    engine_.Put(0, "casa", fixed);
    OpenCasa();
    editor_->DeleteWord();
    // The % is filled with the root word and the # with the dictionary's name.
    EXPECT_EQ(LastBox(), "La palabra raíz \"casa\" está en la parte fija\ndel diccionario "
                         "\"General\" y no se puede borrar.");
    EXPECT_EQ(driver_.Boxes().back().bits, 528) << "an error box, no question";
    EXPECT_TRUE(engine_.words.count({0, "casa"}) > 0);
}

TEST_F(EditorTest, DeleteWordAsksAndRemovesTheWord) {
    OpenCasa();
    driver_.QueueAnswer(svl::kRetYes);
    editor_->DeleteWord();
    EXPECT_EQ(LastBox(), "¿Desea borrar la palabra raíz \"casa\"\ndel diccionario \"General\"?");
    EXPECT_EQ(engine_.words.count({0, "casa"}), 0u);
    // No entry is open after the deletion, and the host hears the same state as after a store.
    EXPECT_EQ(editor_->GetLineCount(), 0);
    EXPECT_EQ(states_.back(), EntryEditor::kStored);
}

TEST_F(EditorTest, AWordAnotherProcessHoldsIsOnlyShown) {
    engine_.heldElsewhere.insert({0, "casa"});
    svl::testing::DrawingDriver drawing;
    MakeEditor();
    editor_->ShowWord(CDynString("casa"));
    EXPECT_FALSE(editor_->IsEditable());
    EXPECT_TRUE(driver_.Boxes().empty()) << "opening shows no box";
    EXPECT_FALSE(driver_.IsVisible(kLineField));
    EXPECT_FALSE(editor_->AreAcceleratorsInstalled());

    // Lines of 20 pixels begin below a margin of 5, so y = 30 falls on line (30 - 5) / 20 = 1, the
    // section.
    drawing.Click(*editor_, {100, 30});
    EXPECT_EQ(LastBox(), "No es posible editar esta palabra porque otro\n proceso la está "
                         "bloqueando.");
    // Deleting is refused with text 4320, the click above with 4347, so the user can tell which
    // action failed.
    editor_->DeleteWord();
    EXPECT_EQ(LastBox(), "No es posible borrar esta palabra porque otro\nproceso la está "
                         "bloqueando.");

    engine_.heldElsewhere.clear();
    drawing.Click(*editor_, {100, 30});
    EXPECT_TRUE(editor_->IsEditable()) << "a click tries the lock again";
    EXPECT_EQ(editor_->GetCurrentLine(), 1);
    EXPECT_TRUE(driver_.IsVisible(kParts));
}

TEST_F(EditorTest, ANounSectionShowsItsGenderOnlyWhileANoun) {
    // The tests that need the gender list to be visible set this flag before they open the word.
    engine_.genderFlag = 1;
    OpenCasa();
    ASSERT_TRUE(Press(kLineField, kShift | svl::kKeyTab));
    ASSERT_EQ(editor_->GetCurrentLine(), 1);
    EXPECT_TRUE(driver_.IsVisible(kGenders));
    const EditorListBox1& parts = editor_->SectionPanel().parts_;
    // Codes 1 to 5 of the twelve are offered, so a position in the list is the code minus one:
    // "pronombre", code 5, is entry 4.
    ASSERT_EQ(parts.GetEntryCount(), 5) << "no empty name and not code 11";
    EXPECT_EQ(parts.GetEntry(4).Bytes(), "pronombre");

    // Entry 2 is "verbo", code 3.
    ASSERT_TRUE(driver_.SelectEntry(kParts, 2));
    EXPECT_FALSE(driver_.IsVisible(kGenders)) << "a verb has no gender";
    EXPECT_FALSE(editor_->QuerySave(false));
    EXPECT_EQ(SectionAt(1).partOfSpeech, kVerbCode);
    // The section had class 4 as a noun; a class chosen for one part of speech must not be carried
    // over to another.
    EXPECT_EQ(SectionAt(1).inflectionClass, 0) << "the class is asked for again";

    ASSERT_TRUE(driver_.SelectEntry(kParts, 0));
    EXPECT_TRUE(driver_.IsVisible(kGenders));
    // The list comes back with a gender selected and not with an empty choice.
    EXPECT_EQ(editor_->SectionPanel().genders_.GetSelectEntry().Bytes(), "Masculino");
    // An adjective hides the list as the verb did, so showing it depends on the noun and not on
    // the verb.
    ASSERT_TRUE(driver_.SelectEntry(kParts, 1));
    EXPECT_FALSE(driver_.IsVisible(kGenders));
}

TEST_F(EditorTest, TabVisitsTheGenderListBeforeTheNextLine) {
    engine_.genderFlag = 1;
    OpenCasa();
    ASSERT_TRUE(Press(kLineField, kShift | svl::kKeyTab));
    ASSERT_EQ(editor_->GetCurrentLine(), 1);
    ASSERT_TRUE(Press(kParts, svl::kKeyTab));
    EXPECT_EQ(editor_->GetCurrentLine(), 1) << "the gender list takes the focus";
    ASSERT_TRUE(Press(kGenders, kShift | svl::kKeyTab));
    EXPECT_EQ(editor_->GetCurrentLine(), 1) << "back to the part of speech";
    ASSERT_TRUE(Press(kParts, svl::kKeyTab));
    ASSERT_TRUE(Press(kGenders, svl::kKeyTab));
    EXPECT_EQ(editor_->GetCurrentLine(), 2);
}

TEST_F(EditorTest, OnlyAGermanSourceOffersTheNeuter) {
    engine_.genderFlag = 1;
    OpenCasa();
    ASSERT_TRUE(Press(kLineField, kShift | svl::kKeyTab));
    EXPECT_EQ(editor_->SectionPanel().genders_.GetEntryCount(), 3);
    // The list was filled while the language was still 0, so it has to be filled again after this
    // change.
    engine_.sourceLanguage = LangIdOfLanguage(kLangGerman);
    editor_->SectionPanel().genders_.Fill(pair_);
    const EditorListBox2& genders = editor_->SectionPanel().genders_;
    ASSERT_EQ(genders.GetEntryCount(), 4);
    // The neuter stands third of four and not at the end, so the position of the gender after it
    // depends on the source language.
    EXPECT_EQ(genders.GetEntry(2).Bytes(), "Neutro");
}

TEST_F(EditorTest, ANewWordIsOfferedOnlyTheDictionariesThatLackIt) {
    MakeEditor();
    EditorListBox3& dictionaries = editor_->WordPanel().dictionaries_;
    // With true the list leaves out dictionaries that have the word: "casa" is in "General", so
    // "Users" remains.
    dictionaries.Fill(pair_, CDynString("casa"), true);
    ASSERT_EQ(dictionaries.GetEntryCount(), 1);
    EXPECT_EQ(dictionaries.GetEntry(0).Bytes(), "Users");
    dictionaries.Fill(pair_, CDynString("casa"), false);
    EXPECT_EQ(dictionaries.GetEntryCount(), 1) << "filled again only for another word";
    // Another word makes the list fill anew, and "perro" is in neither dictionary, so both are
    // offered.
    dictionaries.Fill(pair_, CDynString("perro"), true);
    EXPECT_EQ(dictionaries.GetEntryCount(), 2);
}

TEST_F(EditorTest, ALineReadBackUnchangedKeepsItsStampsAndAChangedOneTakesTheUsers) {
    OpenCasa();
    // Leaving the line reads its field back into the node. Unchanged text must leave "VRN" and 10
    // alone, or a mere visit would count as an edit.
    ASSERT_TRUE(Press(kLineField, kShift | svl::kKeyTab));
    EXPECT_EQ(Str(LineAt(2).initials), "VRN");
    EXPECT_EQ(LineAt(2).timeStamp, 10);
    EXPECT_FALSE(editor_->IsModified());

    ASSERT_TRUE(Press(kParts, svl::kKeyTab));
    ASSERT_EQ(editor_->GetCurrentLine(), 2);
    // The field now reads "houses (hogar)": the part in brackets becomes the comment, the rest the
    // translation.
    ASSERT_TRUE(driver_.TypeText(kLineField, "s (hogar)"));
    ASSERT_TRUE(Press(kLineField, kShift | svl::kKeyTab));
    EXPECT_EQ(Str(LineAt(2).translation), "houses");
    EXPECT_EQ(Str(LineAt(2).comment), "hogar");
    EXPECT_EQ(Str(LineAt(2).initials), "ABC");
    EXPECT_EQ(LineAt(2).timeStamp, kNow);
    EXPECT_TRUE(editor_->IsModified());
}

TEST_F(EditorTest, AcceptStoresTheEditsAndReloadsTheWord) {
    OpenCasa();
    ASSERT_TRUE(driver_.TypeText(kLineField, "s"));
    // The line was not left after typing, so Accept has to bring the field's text into the entry
    // before storing.
    editor_->Accept();
    const CEntryList stored = engine_.words.at({0, "casa"});
    ASSERT_EQ(stored.GetEntryFormsList()->GetCount(), 1u);
    EXPECT_EQ(Str(stored.GetEntryFormsList()->GetAt(0).GetForm2()), "houses");
    // GetForm2 gives the translation and GetForm5 the initials, here those of the user who made
    // the change instead of "VRN".
    EXPECT_EQ(Str(stored.GetEntryFormsList()->GetAt(0).GetForm5()), "ABC");
    EXPECT_EQ(states_.back(), EntryEditor::kStored);
    EXPECT_FALSE(editor_->IsModified());
    // The word is open again after the store, with the stored translation in the line's field.
    EXPECT_EQ(driver_.GetText(kLineField).Bytes(), "houses");
}

TEST_F(EditorTest, LinesArePaintedAtTheirControlsExceptTheEditedOne) {
    svl::testing::DrawingDriver drawing;
    OpenCasa();
    // Painting has to be done before pixels are read, so it is brought up to date here and again
    // after the click.
    editor_->Update();
    // Lines are 20 pixels high (the word field's height) below a margin of 5.
    const std::uint32_t paper = editor_->GetPixel({650, 290}).GetRgbValue();
    // The three x positions are taken from the controls, since a line's text is painted where its
    // control would stand. A new layout then does not break the test.
    const std::int32_t parts = editor_->SectionPanel().parts_.GetPosPixel().x;
    const std::int32_t text = editor_->LinePanel().text_.GetPosPixel().x;
    const std::int32_t dictionary = editor_->WordPanel().dictionaries_.GetPosPixel().x;
    EXPECT_EQ(InkAt(*editor_, dictionary, 0, 5), svl::Color(svl::kColRed).GetRgbValue())
        << "the dictionary's name in red";
    EXPECT_NE(InkAt(*editor_, parts, 0, 25), paper) << "the section's part of speech";
    EXPECT_EQ(InkAt(*editor_, text, 0, 45), paper) << "the edited line is the panel's";

    drawing.Click(*editor_, {100, 30});
    ASSERT_EQ(editor_->GetCurrentLine(), 1);
    editor_->Update();
    EXPECT_EQ(InkAt(*editor_, parts, 0, 25), paper);
    EXPECT_NE(InkAt(*editor_, text, 0, 45), paper);
    // "house" fills columns 0 to 4, so column 5 is the first one without ink.
    EXPECT_EQ(InkAt(*editor_, text, 5, 45), paper) << "\"house\" and nothing after it";
}

TEST_F(EditorTest, TheDeveloperDateShowsItsFourDigitYear) {
    svl::testing::DrawingDriver drawing;
    WorkbenchCommandLine commandLine;
    const char* arguments[] = {"lvwin", "DEVELOP"};
    // Starts at 1 to pass over the program's name and read "DEVELOP".
    int index = 1;
    commandLine.ProcessArgs(2, arguments, index);
    application_.SetCommandLine(&commandLine);
    engine_.Put(0, "casa",
                ListOf({Sense("casa", kNounCode, 4, "house", "VRN", LocalNoon(2025, 3, 4))}));
    OpenCasa();
    drawing.Click(*editor_, {100, 30});
    editor_->Update();
    const std::int32_t text = editor_->LinePanel().text_.GetPosPixel().x;
    const std::uint32_t yellow = svl::Color(svl::kColYellow).GetRgbValue();
    // "house", then " {c VRN  3/ 4/2025}": its '}' is the 24th character.
    EXPECT_EQ(InkAt(*editor_, text, 23, 45), yellow);
    EXPECT_EQ(InkAt(*editor_, text, 20, 45), yellow) << "a digit of the year";
    EXPECT_NE(InkAt(*editor_, text, 24, 45), yellow);
    // The command line object ends with this test, so the application must not go on pointing to
    // it.
    application_.SetCommandLine(nullptr);
}

TEST_F(EditorTest, TheBarFollowsTheLinesAndTheKeysScrollToTheCurrentLine) {
    std::vector<CEntryForms> senses;
    for (int i = 0; i < 20; ++i) {
        senses.push_back(Sense("casa", kNounCode, 4, ("t" + std::to_string(i)).c_str()));
    }
    engine_.Put(0, "casa", ListOf(senses));
    MakeEditor();
    editor_->ShowWord(CDynString("casa"));
    // Root word, section and 20 translation lines; the equal part of speech and class keep the
    // senses in one section.
    ASSERT_EQ(editor_->GetLineCount(), 22);
    // 300 pixels show 15 lines of 20.
    EXPECT_TRUE(bar_.IsEnabled());
    // The range ends at the last top line that still leaves a full window: 22 - 15 = 7.
    EXPECT_EQ(bar_.GetRangeMax(), 7);

    ASSERT_TRUE(Press(kLineField, kCtrl | svl::kKeyEnd));
    EXPECT_EQ(editor_->GetCurrentLine(), 21);
    EXPECT_EQ(editor_->GetTopLine(), 7);
    EXPECT_EQ(bar_.GetThumbPos(), 7);
    EXPECT_EQ(driver_.GetText(kLineField).Bytes(), "t19");

    ASSERT_TRUE(Press(kLineField, svl::kKeyPageUp));
    EXPECT_EQ(editor_->GetCurrentLine(), 7);
    EXPECT_EQ(editor_->GetTopLine(), 7);
    ASSERT_TRUE(Press(kLineField, svl::kKeyPageUp));
    EXPECT_EQ(editor_->GetCurrentLine(), 0);
    EXPECT_EQ(editor_->GetTopLine(), 0);
    EXPECT_EQ(bar_.GetThumbPos(), 0);
}

// A store the dictionary refuses, with a failure of its own or because
// another editor changed the word meanwhile.
class RefusedStoreTest : public EditorTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(RefusedStoreTest, KeepsTheEditsAndEditMode) {
    OpenCasa();
    // Set after the word is open, so reading and locking work and it is the store that is refused.
    engine_.storeStatus = GetParam();
    ASSERT_TRUE(driver_.TypeText(kLineField, "s"));
    editor_->Accept();

    // Looks for a part of the text, as both statuses must end in this message whatever else the
    // box says.
    EXPECT_NE(LastBox().find("Error en la base de datos"), std::string::npos) << LastBox();
    EXPECT_EQ(Str(LineAt(2).translation), "houses");
    EXPECT_EQ(driver_.GetText(kLineField).Bytes(), "houses");
    EXPECT_TRUE(editor_->IsModified());
    EXPECT_TRUE(editor_->IsEditable());
    EXPECT_FALSE(editor_->IsNewEntry());
    EXPECT_TRUE(editor_->AreAcceleratorsInstalled());
    // A host told kStored would take the edit to be in the dictionary, so the state must not
    // appear at all.
    EXPECT_EQ(std::count(states_.begin(), states_.end(), EntryEditor::kStored), 0);

    // Leaving the entry stores again; refused, the entry stays.
    driver_.QueueAnswer(svl::kRetYes);
    // Yes leads to a second store, which storeStatus still refuses, so no new entry may replace
    // the unsaved one.
    editor_->AddWord();
    EXPECT_FALSE(editor_->IsNewEntry());
    EXPECT_EQ(Str(LineAt(2).translation), "houses");

    // Once the engine accepts stores again, the kept edit goes through without being typed a
    // second time.
    engine_.storeStatus = 0;
    editor_->Accept();
    EXPECT_EQ(Str(engine_.words.at({0, "casa"}).GetEntryFormsList()->GetAt(0).GetForm2()),
              "houses");
    EXPECT_FALSE(editor_->IsModified());
}

// 35 is the status for a word changed meanwhile and 13 a failure of another kind; both must leave
// the editor in the same condition.
INSTANTIATE_TEST_SUITE_P(Statuses, RefusedStoreTest, testing::Values(13, 35));

} // namespace
