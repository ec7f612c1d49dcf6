#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "platform/ui/controls.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/plain_button.h"

// The longest name the dialog lets the user type: the longest dictionary
// name of the entry editor (31) less 2.
constexpr std::uint32_t kNewDictionaryNameLimit = 29;

// True for a character a dictionary name may hold: a letter, a digit, '_'
// or '-'. So a name has no separator, no dot and no drive, and names a
// file inside the engine's dictionary directory only.
bool IsDictionaryNameCharacter(char c);

// "Nuevo diccionario" (resource 272): the name, the place (local or
// shared) and the description of a user dictionary to create. The name
// takes at most kNewDictionaryNameLimit characters of IsDictionaryNameCharacter:
// a character beyond the limit or refused beeps and is removed as it is
// typed. "~Aceptar" is enabled only while the name is not empty. "A~yuda"
// shows the workbench's help at topic 14.
class NewDictionaryDialog : public DialogBase {
public:
    static constexpr std::uint16_t kResource = 272;
    static constexpr std::int32_t kHelpTopic = 14;
    static constexpr std::uint16_t kNameId = 3;
    static constexpr std::uint16_t kLocalId = 4;
    static constexpr std::uint16_t kSharedId = 5;
    static constexpr std::uint16_t kOkId = 6;
    static constexpr std::uint16_t kDescriptionId = 10;

    explicit NewDictionaryDialog(svl::Window* parent);

    CDynString GetName() const;
    CDynString GetDescription() const;
    bool IsShared() const { return !local_.IsChecked(); }

private:
    void OnNameModified();

    svl::GroupBox place_;
    svl::FixedText name_label_;
    svl::Edit name_;
    svl::RadioButton local_;
    svl::RadioButton shared_;
    svl::FixedText description_label_;
    svl::Edit description_;
    PlainButton ok_;
    svl::CancelButton cancel_;
    svl::HelpButton help_;
};
