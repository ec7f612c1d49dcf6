/*
 * Builds the About box in the language the caller asks for and fills its version lines from the
 * program's own version note. The template first holds the bare key names; AboutBox reads the note
 * and chooses its block when it is constructed, and OnInitDialog then sets each line. The block
 * follows the user's language, not the dialog's, so the two can differ.
 */
#include "office/hoverly/about_box.h"

#include "office/hoverly/utility_settings.h"
#include "platform/file_system.h"
#include "platform/system_name.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/user_language.h"

namespace hoverly {
namespace {

using mfc::ControlKind;

// The order is fixed by the statics: entry 0 belongs to static 100 and entry 4 to static 104.
constexpr const char* kVersionKeys[] = {"CompanyName", "FileDescription", "FileVersion",
                                        "LegalCopyright", "LegalTrademarks"};

struct AboutTexts {
    char letter;
    const char* caption;
    const char* ok;
};

constexpr AboutTexts kAboutTexts[] = {
    {'E', "About Hoverly", "OK"},      {'S', "Acerca de Hoverly", "Aceptar"},
    {'G', "Produktinformation", "OK"}, {'F', "Au sujet de Hoverly", "OK"},
    {'I', "Su Hoverly", "OK"},         {'P', "Sobre Hoverly", "OK"},
};

// The last letter of the template name picks the row, so a name ending in S gives Acerca de
// Hoverly. A letter without a row keeps the first one, English.
mfc::DialogTemplate AboutTemplate(std::int32_t language) {
    const char letter = DialogTemplateName("AboutBox", language).back();
    const AboutTexts* texts = &kAboutTexts[0];
    for (const AboutTexts& candidate : kAboutTexts) {
        if (candidate.letter == letter)
            texts = &candidate;
    }
    mfc::DialogTemplate dialog{kAboutBoxDialog, texts->caption, 220, 100, {}};
    dialog.controls.push_back({ControlKind::kStatic, 501, "Hoverly", 10, 8, 150, 8});
    // Lines are 12 units apart: static 102 shows FileVersion at 20 + 12 * 2 = 44.
    for (int id = kFirstVersionStatic; id <= kLastVersionStatic; ++id)
        dialog.controls.push_back({ControlKind::kStatic, id, kVersionKeys[id - kFirstVersionStatic],
                                   10, 20 + 12 * (id - kFirstVersionStatic), 150, 8});
    dialog.controls.push_back({ControlKind::kDefaultButton, mfc::IDOK, texts->ok, 168, 8, 42, 14});
    return dialog;
}

class AboutBox : public mfc::CDialog {
public:
    AboutBox(const mfc::DialogTemplate& dialog, mfc::CWnd* owner)
        : CDialog(dialog, owner),
          note_(platform::ReadVersionNoteOfFile(platform::SystemName(platform::ModuleFileName()))),
          blockKey_(AboutBlockKey(platform::UserLanguageCode())) {}

protected:
    bool OnInitDialog() override {
        for (int id = kFirstVersionStatic; id <= kLastVersionStatic; ++id)
            SetDlgItemText(id, AboutStaticText(note_, blockKey_, id));
        return CDialog::OnInitDialog();
    }

private:
    std::optional<platform::VersionNote> note_;
    std::string blockKey_;
};

} // namespace

std::string AboutBlockKey(const std::string& userLanguageCode) {
    return userLanguageCode == "ja" ? "041104E4" : "040904E4";
}

std::string AboutStaticText(const std::optional<platform::VersionNote>& note,
                            const std::string& blockKey, int id) {
    // The id must lie between 100 and 104, as it indexes the key table directly.
    const std::string key = kVersionKeys[id - kFirstVersionStatic];
    if (!note.has_value())
        return key;
    const platform::VersionBlock* block = note->Block(blockKey);
    if (block == nullptr)
        return key;
    const std::optional<std::string> value = block->Value(key);
    // An empty value counts as missing, so a line is never blank.
    return value.has_value() && !value->empty() ? *value : key;
}

void RunAboutBox(mfc::CWnd* owner, std::int32_t language) {
    const mfc::DialogTemplate dialog = AboutTemplate(language);
    AboutBox box(dialog, owner);
    box.DoModal();
}

} // namespace hoverly
