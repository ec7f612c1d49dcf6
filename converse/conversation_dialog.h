#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "converse/conversation_translator.h"
#include "converse/edit_accent.h"
#include "converse/phrase_book.h"
#include "converse/start_mode.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/edit.h"
#include "platform/ui/mfc/menu.h"

// The conversation window (dialog 102): the numbered conversation above,
// the input box with accent typing below it, "&Traducir", "&Parejas",
// "A&yuda", and a menu button with the about box. "&Traducir" finds the
// language of the typed text (reversing the session's direction when the
// text is in the target language; the title and the accent table follow),
// cuts it into sentences, answers each from the phrase book or else the
// server, and logs the exchange; when the server answers a sentence with
// nothing (it failed, or did not answer in the client's time), the
// exchange is logged with what came and message 112 says so. "&Parejas" chooses another pair
// through the pair dialogs; it is disabled when start-up had no choice to offer.
class ConversationDialog : public mfc::CDialog {
public:
    ConversationDialog(ConversationTranslator& translator, StartMode start_mode,
                       const PhraseBook& phrase_book, mfc::CWnd* parent = nullptr);
    ~ConversationDialog() override;

    bool OnCommand(int id, int code) override;

    // The smallest size of the window, in pixels.
    int MinimumWidth() const { return minimum_width_; }
    int MinimumHeight() const { return minimum_height_; }

protected:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;

private:
    void OnTranslate();
    void OnPairs();
    // The title, the accent table and the other language's name of the
    // session's pair, and its direction as the one shown.
    void ShowPair();
    // The sentence's translation: the phrase book's, else the server's;
    // `failed` is set when the server answered nothing.
    std::string Translation(const std::string& sentence, bool& failed) const;

    ConversationTranslator& translator_;
    StartMode start_mode_;
    const PhraseBook& phrase_book_;
    std::unique_ptr<mfc::CEdit> log_box_;
    std::unique_ptr<CEditAccent> input_;
    mfc::CMenu system_menu_;
    std::unique_ptr<mfc::CMenuButton> menu_button_;
    std::string log_;
    int exchange_count_ = 0;
    std::int32_t direction_ = -1;
    std::string other_language_name_;
    int minimum_width_ = 0;
    int minimum_height_ = 0;
};
