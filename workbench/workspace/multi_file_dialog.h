#pragma once

#include <cstdint>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "workbench/shell/dialog_base.h"

class TranslationSession;

// "Traducir múltiples archivos - Seleccionar archivos" (resource 295): the
// lists of directories, drives, files and file types and the list of files
// to translate, as the resource gives them. OK ends it with 1 and Cancel
// with 0; "AYUDA", "Agregar" and "Eliminar" do nothing.
class FileSelectionDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 295;
    static constexpr std::uint16_t kOkId = 1;
    static constexpr std::uint16_t kCancelId = 2;
    static constexpr std::uint16_t kDirectoryId = 6;
    static constexpr std::uint16_t kPatternId = 11;

    explicit FileSelectionDialog(svl::Window* parent);

private:
    void Arrange();

    svl::GroupBox group_;
    svl::FixedText directories_label_;
    svl::FixedText directory_;
    svl::ListBox directories_;
    svl::FixedText drives_label_;
    svl::ListBox drives_;
    svl::FixedText files_label_;
    svl::Edit pattern_;
    svl::ListBox files_;
    svl::FixedText types_label_;
    svl::ListBox types_;
    svl::FixedText chosen_label_;
    svl::ListBox chosen_;
    svl::PushButton add_;
    svl::PushButton remove_;
    svl::OKButton ok_;
    svl::CancelButton cancel_;
    svl::PushButton help_;
};

// "Traducir múltiples archivos" (resource 294): the user gathers the files
// to translate, a destination directory, whether a translation log is
// written, and a language pair. The choices are only shown: "~Iniciar"
// ends the dialog with 1 and nothing is translated, no file touched;
// "Cancelar" ends it with 0; "A~yuda" does nothing.
class MultiFileDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 294;
    static constexpr std::uint16_t kStartId = 1;
    static constexpr std::uint16_t kCancelId = 2;
    static constexpr std::uint16_t kHelpId = 3;
    static constexpr std::uint16_t kEditFilesId = 5;
    static constexpr std::uint16_t kFileListId = 6;
    static constexpr std::uint16_t kSetDirectoryId = 9;
    static constexpr std::uint16_t kDirectoryId = 10;
    static constexpr std::uint16_t kLogId = 11;
    static constexpr std::uint16_t kSelectPairId = 13;
    static constexpr std::uint16_t kPairNameId = 14;

    // `session` lists the pairs "~Seleccionar..." offers; it may be null
    // (the button then beeps).
    MultiFileDialog(svl::Window* parent, TranslationSession* session);

    // "~Editar...": the file selection dialog, whose answer is not used.
    void OnEditFiles();
    // "Esta~blecer...": the directory dialog from the directory shown; the
    // one confirmed is shown.
    void OnSetDirectory();
    // "~Seleccionar...": the language-pair dialog; the pair confirmed is
    // kept and its name shown.
    void OnSelectPair();

private:
    void Arrange();

    TranslationSession* session_;
    LanguagePairRef pair_;
    svl::GroupBox files_group_;
    svl::FixedText files_label_;
    svl::ListBox files_;
    svl::PushButton edit_files_;
    svl::GroupBox directory_group_;
    svl::FixedText directory_;
    svl::PushButton set_directory_;
    svl::CheckBox log_;
    svl::GroupBox pair_group_;
    svl::FixedText pair_name_;
    svl::PushButton select_pair_;
    svl::PushButton start_;
    svl::CancelButton cancel_;
    svl::PushButton help_;
};
