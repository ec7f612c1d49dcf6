/*
 * Gives the editor tests a complete editor without a resource file or a real dictionary. The
 * constructor puts windows and Spanish texts into the shared resource manager, sets the user's
 * initials and stores one word in the recording engine; MakeEditor then builds the editor over
 * that engine, and OpenCasa shows the word in it. Tests send keys through the UI driver and look
 * at the node tree, the engine's log, the message boxes and the logged states. A test that wants
 * another "casa" has to put it into the engine before OpenCasa, since the word is read there.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/value_records.h"
#include "documents/services/language_pair_ref.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/editing/entry_editor.h"
#include "workbench/editing/tests/entry_fixtures.h"
#include "workbench/editing/tests/recording_dictionary_engine.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"

// The dictionaries of the recording engine with the parts of speech of a
// session (code 11 among them, which the editor never offers) and a source
// language.
class EditorEngine : public RecordingDictionaryEngine {
public:
    using RecordingDictionaryEngine::RecordingDictionaryEngine;

    // The session argument is ignored here and in the overrides below, so different sessions see
    // the same values.
    std::int32_t PofSCount(std::int32_t) override {
        return static_cast<std::int32_t>(partsOfSpeech.size());
    }
    // at() throws std::out_of_range for a code past the table's end. The second half of the pair
    // stays empty.
    CStringPair GetPofSName(std::int32_t, std::int32_t code) override {
        return {CDynString(partsOfSpeech.at(code).c_str()), CDynString()};
    }
    std::int32_t SessionSourceLang(std::int32_t) override { return sourceLanguage; }

    // The index is the part-of-speech code: 1 is "sustantivo", 3 is "verbo", 11 is "interno". The
    // empty names are gaps a list has to skip, so moving an entry changes its code.
    std::vector<std::string> partsOfSpeech = {"",         "sustantivo", "adjetivo", "verbo",
                                              "adverbio", "pronombre",  "",         "",
                                              "",         "",           "",         "interno"};
    // A Windows language identifier.
    std::int32_t sourceLanguage = 0;
};

namespace editor_ids {

constexpr svl::ResId kHost{svl::ResType::kWorkWindow, 1293};

constexpr svl::ResId In(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kHost);
}

constexpr svl::ResId kEditor = In(svl::ResType::kControl, 201);
constexpr svl::ResId kBar = In(svl::ResType::kScrollBar, 202);
constexpr svl::ResId kAccept = In(svl::ResType::kPushButton, 9);
constexpr svl::ResId kReject = In(svl::ResType::kPushButton, 10);
constexpr svl::ResId kWordField = In(svl::ResType::kEdit, 206);
constexpr svl::ResId kDictionaries = In(svl::ResType::kListBox, 212);
constexpr svl::ResId kParts = In(svl::ResType::kListBox, 215);
constexpr svl::ResId kGenders = In(svl::ResType::kListBox, 216);
constexpr svl::ResId kLineField = In(svl::ResType::kEdit, 226);

} // namespace editor_ids

// The editor's clock returns this fixed time, so a stamp made during a test can be compared
// exactly.
constexpr std::int32_t kNow = 1700000000;

// An editor in a host window over the recording engine with the
// dictionaries "General" and "Users"; "casa" is a noun of "General"
// translated "house". The settings give the initials "ABC"; the states the
// editor tells are logged.
class EditorTest : public testing::Test {
protected:
    EditorTest() {
        using namespace editor_ids;
        svl::ResMgr& resources = svl::GetResMgr();
        resources.SetWindow(kHost, {"Diccionario", {{0, 0}, {700, 400}}});
        resources.SetWindow(kEditor, {"", {{0, 0}, {660, 300}}});
        resources.SetWindow(kBar, {"", {{660, 0}, {16, 300}}});
        resources.SetWindow(kAccept, {"~Aceptar", {{0, 320}, {80, 24}}});
        resources.SetWindow(kReject, {"~Rechazar", {{100, 320}, {80, 24}}});
        for (const std::uint16_t id : {206, 226}) {
            // The 20 pixels of the word field (206) become the height of an editor line, so
            // changing them moves the lines that the painting and scrolling tests aim at.
            resources.SetWindow(In(svl::ResType::kEdit, id), {"", {{0, 0}, {200, 20}}});
        }
        for (const std::uint16_t id : {212, 215, 216}) {
            resources.SetWindow(In(svl::ResType::kListBox, id), {"", {{0, 0}, {90, 20}}});
        }
        resources.SetWindow(In(svl::ResType::kFixedText, 213), {"", {{0, 0}, {60, 20}}});
        for (const std::uint16_t id : {214, 227}) {
            resources.SetWindow(In(svl::ResType::kSpinButton, id), {"", {{0, 0}, {12, 20}}});
        }
        // The range runs over 212 to 216 as well. Those numbers were set above as list boxes, a
        // fixed text and a spin button; a resource id is a type with a number, so these push
        // buttons are entries of their own.
        for (std::uint16_t id = 207; id <= 225; ++id) {
            resources.SetWindow(In(svl::ResType::kPushButton, id), {"", {{0, 0}, {16, 16}}});
        }
        // In these texts % and # are places to fill: 4311 becomes a question about "casa" and
        // "General". Tests compare whole texts, so a change here has to be made there too.
        const std::vector<std::pair<std::uint16_t, const char*>> texts = {
            {1294, "Neutro"},
            {1295, "Masculino"},
            {1296, "Femenino"},
            {1297, "M/F"},
            {4301, "Original"},
            {4311, "¿Desea borrar la palabra raíz \"%\"\ndel diccionario \"#\"?"},
            {4312, "¿Desea borrar la traducción \"%\"?"},
            {4316, "¿Desea rechazar todos los cambios?"},
            {4318, "¿Desea guardar los cambios\nantes de continuar?"},
            {4319, "La palabra raíz \"%\" está en la parte fija\ndel diccionario \"#\" y no se "
                   "puede borrar."},
            {4320, "No es posible borrar esta palabra porque otro\nproceso la está bloqueando."},
            {4345, "Se debe definir al menos una parte de la oración\npara cada palabra matriz."},
            {4346, "Se debe indicar al menos una  traducción\npara cada parte de la oración."},
            {4347, "No es posible editar esta palabra porque otro\n proceso la está bloqueando."},
            {19100, "Diccionario"},
            {19112, "% Error en la base de datos."},
        };
        for (const auto& [id, text] : texts) {
            resources.SetString(id, text);
        }
        settings_.SetInitials(CDynString("ABC"));
        application_.SetConfigFile(&settings_);
        // The stored sense has the initials "VRN" and the time 10, which differ from the user's
        // "ABC" and from kNow, so a test can tell an old stamp from a new one.
        engine_.Put(0, "casa", ListOf({Sense("casa", kNounCode, 4, "house", "VRN", 10)}));
        engine_.fitting["casa"] = 1;
        engine_.spellingClass = 4;
    }
    ~EditorTest() override {
        // The editor goes first, while the settings are still in place and the windows and engine
        // it was given still exist.
        editor_.reset();
        application_.SetConfigFile(nullptr);
    }

    // The editor over the pair, with the host's buttons and bar, shown.
    void MakeEditor() {
        editor_ = std::make_unique<EntryEditor>(&host_, editor_ids::kEditor, [] { return kNow; });
        editor_->SetLanguagePair(pair_);
        editor_->SetButtons(&accept_, &reject_);
        editor_->SetScrollBar(&bar_);
        // Set before a word is shown, so the states told during ShowWord are logged too.
        editor_->SetStateHandler(
            [this](EntryEditor& editor) { states_.push_back(editor.GetState()); });
        host_.Show();
    }

    // The editor showing "casa": root word, section, translation line (and
    // the lines of its other senses).
    void OpenCasa(int lines = 3) {
        MakeEditor();
        editor_->ShowWord(CDynString("casa"));
        // A failed ASSERT returns from this helper alone; the test that called it runs on.
        ASSERT_EQ(editor_->GetLineCount(), lines);
        // Drops the states told while opening, so a test sees just those of its own steps.
        states_.clear();
    }

    char KindAt(int line) { return editor_->NodeAt(line)->Kind(); }
    EntryFieldHandler4& LineAt(int line) {
        return static_cast<EntryFieldHandler4&>(*editor_->NodeAt(line));
    }
    EntryFieldHandler3& SectionAt(int line) {
        return static_cast<EntryFieldHandler3&>(*editor_->NodeAt(line));
    }
    bool Press(svl::ResId id, std::uint16_t key) { return driver_.PressKey(id, svl::KeyCode(key)); }
    // Empty when no box was shown, so a comparison with an expected text fails instead of reading
    // from an empty list.
    std::string LastBox() const {
        return driver_.Boxes().empty() ? std::string() : driver_.Boxes().back().text.Bytes();
    }

    // Members are built in this order and destroyed in reverse: the engine comes before the pair
    // that points to it, the host before its buttons and bar, and all of them before the editor.
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    ConfigFile settings_;
    EditorEngine engine_{{"General", "Users"}};
    LanguagePairRef pair_{&engine_, 4};
    svl::WorkWindow host_{nullptr, editor_ids::kHost};
    svl::PushButton accept_{&host_, editor_ids::kAccept};
    svl::PushButton reject_{&host_, editor_ids::kReject};
    svl::ScrollBar bar_{&host_, editor_ids::kBar};
    std::unique_ptr<EntryEditor> editor_;
    std::vector<int> states_;
};
