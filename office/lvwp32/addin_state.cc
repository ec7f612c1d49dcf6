/*
 * Puts the add-in's menu into the host and takes it out again. InstallMenus runs the steps in a
 * fixed order, because each needs the one before: the host's own menu title helps to choose the
 * string block, the block supplies the texts, and the texts name the menu to look for and the
 * items to add. The outcome of the steps is kept in status_, and the names found on the way stay
 * in members so that Remove and RelabelDirection can address the same menus later.
 */
#include "office/lvwp32/addin_state.h"

#include "office/lvwp32/postedit_dialog.h"

namespace {

// Text numbers of the current block.
constexpr int kDirectionText = 10;
constexpr int kDocumentText = 11;
constexpr int kSentenceText = 12;
constexpr int kSelectionText = 13;
constexpr int kSettingsText = 14;
constexpr int kMenuText = 15;
constexpr int kEditMenuText = 16;
constexpr int kToolsText = 17;
constexpr int kSecondToolsText = 18;
constexpr int kUnsupportedLanguage = 119;

// FindMenu's answer when the menu goes by the second of the two names; InstallMenus counts it as
// success.
constexpr std::int16_t kFoundUnderSecondName = 3;
constexpr std::int16_t kAtTheEnd = -2;
constexpr std::int16_t kEditMenuIndex = 2;

constexpr std::array<std::int16_t, 6> kBlocks = {word::kEnglishBlock, word::kSpanishBlock,
                                                 word::kFrenchBlock,  word::kItalianBlock,
                                                 word::kGermanBlock,  word::kPortugueseBlock};

} // namespace

AddinState::AddinState(word::WordProcessorLink* link, const word::LinkStrings* strings)
    : link_(link), context_(strings), strings_(strings) {
    // The null test must come first, since the second test reads through the link.
    if (link_ == nullptr || link_->Status() != 0) {
        status_ = kNoLink;
        return;
    }
    status_ = link_->Command8111(true);
}

// Defined here, where PosteditDialog is a complete type: the header only declares it, and
// unique_ptr cannot delete an incomplete type.
AddinState::~AddinState() = default;

// The same dialog is answered until ClosePostedit, after which references to it dangle.
PosteditDialog& AddinState::Postedit() {
    if (postedit_ == nullptr) {
        postedit_ = std::make_unique<PosteditDialog>(context_);
    }
    return *postedit_;
}

void AddinState::ClosePostedit() {
    postedit_.reset();
}

// When the link did not recognise the language, compares the host's menu title with text 16 of
// each block in turn: a title equal to text 3016 selects the Spanish block, 3000. The match is
// exact, and edit_menu_ must have been read before.
std::int16_t AddinState::ChooseBlock() {
    std::int16_t block = word::kEnglishBlock;
    if (link_->LanguageFound()) {
        block = link_->StringBlock();
    } else {
        bool found = false;
        for (const std::int16_t candidate : kBlocks) {
            std::string edit;
            if (strings_ != nullptr && strings_->Load(candidate + kEditMenuText, edit) &&
                edit == edit_menu_) {
                block = candidate;
                found = true;
                break;
            }
        }
        if (!found) {
            // Set before the message, so that English is already the link's block when the message
            // is shown.
            link_->SetStringBlock(block);
            link_->ShowMessage(kUnsupportedLanguage, 0);
        }
    }
    link_->SetStringBlock(block);
    return block;
}

std::int16_t AddinState::InstallMenus() {
    if ((status_ = link_->MenuText(kEditMenuIndex, &edit_menu_)) != 0) {
        return status_;
    }
    if ((status_ = link_->FindSeparatorName(edit_menu_, &separator_name_)) != 0) {
        return status_;
    }
    context_.SetStringBlock(ChooseBlock());
    struct Wanted {
        int number;
        std::string* text;
    };
    for (const Wanted& wanted :
         {Wanted{kToolsText, &tools_name_}, Wanted{kSecondToolsText, &second_tools_name_},
          Wanted{kDirectionText, &direction_text_}, Wanted{kDocumentText, &document_item_},
          Wanted{kSelectionText, &selection_item_}, Wanted{kSentenceText, &sentence_item_},
          Wanted{kSettingsText, &settings_item_}, Wanted{kMenuText, &menu_name_}}) {
        // A missing text does not end the loop; the test after it stops the installation before
        // any menu is touched.
        if (!context_.LoadText(wanted.number, *wanted.text)) {
            status_ = kMissingText;
        }
    }
    if (status_ != 0) {
        return status_;
    }
    // The item starts without a language pair; RelabelDirection adds one later.
    direction_item_ = direction_text_;
    std::int16_t position = 0;
    status_ = link_->FindMenu(tools_name_, second_tools_name_, position);
    // Makes both names equal, which skips the Command8149 call below and its counterpart in
    // Remove.
    if (status_ == kFoundUnderSecondName) {
        status_ = 0;
        tools_name_ = second_tools_name_;
    }
    if (status_ != 0) {
        return status_;
    }
    if (!tools_name_.empty() && tools_name_ != second_tools_name_ &&
        (status_ = link_->Command8149(tools_name_, second_tools_name_)) != 0) {
        return status_;
    }
    if ((status_ = link_->AddMenu(menu_name_, position)) != 0) {
        return status_;
    }
    if ((status_ = AddItems()) != 0) {
        return status_;
    }
    return status_ = link_->Command665();
}

// Appends at the end of the menu, so the table's order is the menu's order: direction, separator,
// document, selection, sentence, separator, settings. The macro names must equal the exported
// function names.
std::int16_t AddinState::AddItems() {
    struct Item {
        const std::string* text;
        const char* macro;
        int help;
        bool separator;
    };
    const Item items[] = {
        {&direction_item_, "VRNTranslateDirection", 19, true},
        {&document_item_, "VRNTranslateDocument", 20, false},
        {&selection_item_, "VRNTranslateSelection", 22, false},
        {&sentence_item_, "VRNTranslateSentence", 21, true},
        {&settings_item_, "VRNTranslateOptions", 23, false},
    };
    bool first = true;
    for (const Item& item : items) {
        std::string help;
        if (!context_.LoadText(item.help, help)) {
            status_ = kMissingText;
        }
        if (!first && status_ != 0) {
            break;
        }
        first = false;
        status_ = link_->AddMenuItem(menu_name_, *item.text, kAtTheEnd, item.macro, help);
        if (status_ == 0 && item.separator) {
            status_ = link_->AddSeparator(menu_name_, kAtTheEnd, separator_name_);
        }
    }
    return status_;
}

// Names still empty, as when InstallMenus ended before loading them, skip the calls to the host.
// Command8149 gets the two names in the opposite order to InstallMenus.
void AddinState::Remove() {
    ClosePostedit();
    if (link_ != nullptr) {
        if (!tools_name_.empty() && tools_name_ != second_tools_name_) {
            link_->Command8149(second_tools_name_, tools_name_);
        }
        if (!menu_name_.empty()) {
            link_->RemoveMenu(menu_name_);
        }
    }
    context_.CloseConnection();
}

void AddinState::RelabelDirection() {
    if (context_.direction == context_.labelled_direction) {
        return;
    }
    const std::string previous = direction_item_;
    // Built from the bare text and not from the previous label, so that pairs do not pile up: the
    // text, " : " and then a label such as "English/Spanish".
    direction_item_ = direction_text_ + " : " + context_.direction_label;
    link_->RenameMenuItem(menu_name_, "VRNTranslateDirection", previous, direction_item_);
    // Remembered so that the next call returns early while the direction stays the same.
    context_.labelled_direction = context_.direction;
}
