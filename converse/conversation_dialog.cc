/*
 * Runs the exchange between the user's typing and the translator's session. Typed text is trimmed,
 * its language settled, the session reversed if needed, and the text then cut, translated and
 * logged sentence by sentence. The session holds the current languages; ShowPair copies them into
 * the title, accent table and direction_, so it has to run after a change of pair or direction.
 * Layout is in dialog units at construction and in pixels from OnSize on.
 */
#include "converse/conversation_dialog.h"

#include "converse/accent_table.h"
#include "converse/conversation_dialogs.h"
#include "converse/conversation_strings.h"
#include "converse/conversation_text.h"
#include "converse/pair_dialog.h"
#include "core/dyn_string.h"
#include "platform/ui/mfc/message_box.h"
#include "platform/ui/mfc/move_window.h"
#include "platform/ui/mfc/win_app.h"

namespace {

constexpr std::int32_t kEnglish = 9;

CWideString Wide(const std::string& text) {
    return CWideString(text.c_str());
}

std::string Narrow(const CWideString& text) {
    const CDynString narrow = WideToDynString(text);
    return std::string(narrow.GetStr(), narrow.GetLength());
}

// The log's CR LF as the box's line breaks.
std::string ShownLog(const std::string& log) {
    // Drops a CR only when an LF follows, so "a\r\nb" becomes "a\nb" while a lone CR stays. log_
    // itself keeps its CR LF pairs.
    std::string shown;
    shown.reserve(log.size());
    for (std::size_t at = 0; at < log.size(); ++at) {
        if (log[at] != '\r' || at + 1 >= log.size() || log[at + 1] != '\n')
            shown += log[at];
    }
    return shown;
}

void Place(mfc::CDialog& dialog, mfc::CWnd& control, const DialogPlace& place) {
    int x = place.x, y = place.y, width = place.width, height = place.height;
    // MapDialogRect turns the four dialog units into pixels in place, which is why they are copied
    // out of the constant first.
    dialog.MapDialogRect(x, y, width, height);
    mfc::MoveWindow(control, x, y, width, height);
}

} // namespace

// The boxes and the menu button are made here because the template holds only the three push
// buttons. log_box_ is declared before input_ and so exists whenever input_ does; OnSize relies on
// that.
ConversationDialog::ConversationDialog(ConversationTranslator& translator, StartMode start_mode,
                                       const PhraseBook& phrase_book, mfc::CWnd* parent)
    : CDialog(ConversationTemplate(), parent), translator_(translator), start_mode_(start_mode),
      phrase_book_(phrase_book),
      log_box_(std::make_unique<mfc::CEdit>(*this, kLogBox, mfc::ES_MULTILINE | mfc::ES_READONLY)),
      input_(std::make_unique<CEditAccent>(*this, kInputBox)) {
    Place(*this, *log_box_, kLogPlace);
    Place(*this, *input_, kInputPlace);
    system_menu_.SetCommandWindow(this);
    system_menu_.AppendMenu(mfc::MF_STRING, kAboutCommand, ConversationString(kAboutItemString));
    menu_button_ = std::make_unique<mfc::CMenuButton>(*this, kMenuButton, "\xBB", system_menu_);
    Place(*this, *menu_button_, kMenuPlace);
}

ConversationDialog::~ConversationDialog() = default;

bool ConversationDialog::OnInitDialog() {
    int button_width = 0, button_height = 0, input_width = 0, input_height = 0;
    mfc::GetWindowSize(*GetDlgItem(kTranslateButton), button_width, button_height);
    mfc::GetWindowSize(*input_, input_width, input_height);
    // The 40 is four gaps of 10 pixels. In height, the second input_height is what remains for the
    // log: with a button and an input box both 25 high the minimum is 115, OnSize puts the buttons
    // at 80, and the log gets 80 - 25 - 30 = 25.
    minimum_width_ = 3 * button_width + 40;
    minimum_height_ = button_height + 2 * input_height + 40;
    SetMinimumSize(minimum_width_, minimum_height_);
    if (start_mode_ == StartMode::kSingle)
        GetDlgItem(kPairsButton)->EnableWindow(false);
    ShowPair();
    input_->SetFocus();
    // False tells the dialog that the focus has been set here, so it does not move it to its first
    // control.
    return false;
}

void ConversationDialog::ShowPair() {
    MTDocApi* client = translator_.Client();
    if (client == nullptr)
        return;
    const std::int32_t session = translator_.Session();
    // The low ten bits of a Windows language identifier are the primary language: 0x0409 gives 9,
    // English, whatever the country.
    const std::int32_t source = client->SessionSourceLang(session) & 0x3FF;
    const std::int32_t target = client->SessionTargetLang(session) & 0x3FF;
    direction_ = client->Direction(source, target);
    const std::int32_t interface_language = client->GetInterfaceLang(session);
    std::string title = ConversationString(kTitleString);
    const std::string pair = Narrow(client->LangName(source, interface_language)) + " / " +
                             Narrow(client->LangName(target, interface_language));
    // The pair takes the place of the '%' in the title string, giving "<source> / <target>
    // Conversación".
    const std::size_t mark = title.find('%');
    if (mark != std::string::npos)
        title.replace(mark, 1, pair);
    SetWindowText(title);
    // The accents follow the language of the pair that is not English, in either direction: German
    // and English give the German table both ways.
    input_->SetAccentTable(AccentTableFor(source == kEnglish ? target : source));
    if (const int name = LanguageNameString(source == kEnglish ? target : source); name != 0)
        other_language_name_ = ConversationString(name);
}

bool ConversationDialog::OnCommand(int id, int code) {
    switch (id) {
    case kTranslateButton:
        OnTranslate();
        return true;
    case kPairsButton:
        OnPairs();
        return true;
    case kHelpButton:
        if (mfc::AfxGetApp() != nullptr)
            mfc::AfxGetApp()->WinHelp(kHelpContents);
        input_->SetFocus();
        return true;
    case kAboutCommand: {
        mfc::CDialog about(AboutTemplate(), this);
        about.DoModal();
        return true;
    }
    default:
        return CDialog::OnCommand(id, code);
    }
}

// Needs a connected client, which OnTranslate checks. The phrase book is asked first with the
// session's current languages, and an answer from it spares the server call. `failed` is only ever
// raised, so one empty answer among several sentences is still known after the loop.
std::string ConversationDialog::Translation(const std::string& sentence, bool& failed) const {
    MTDocApi& client = *translator_.Client();
    const std::int32_t session = translator_.Session();
    const std::string answer = phrase_book_.Answer(sentence, client.SessionSourceLang(session),
                                                   client.SessionTargetLang(session));
    if (!answer.empty())
        return answer;
    std::string translation = Narrow(client.Translate(session, Wide(sentence)));
    failed = failed || translation.empty();
    return translation;
}

void ConversationDialog::OnTranslate() {
    MTDocApi* client = translator_.Client();
    // TrimBlanks answers a view into the window text, a temporary; the copy into a string has to
    // be made in this same statement.
    const std::string text(TrimBlanks(input_->GetWindowText().Bytes()));
    if (client == nullptr || text.empty())
        return;
    const std::int32_t session = translator_.Session();
    const std::int32_t source = client->SessionSourceLang(session) & 0x3FF;
    const std::int32_t target = client->SessionTargetLang(session) & 0x3FF;
    std::int32_t guessed = client->GuessLang(Wide(text));
    // Zero or a negative guess means undecided and leads to the question below.
    guessed = guessed <= 0 ? 0 : guessed & 0x3FF;
    if (guessed == 0) {
        const std::string question =
            std::string(ConversationString(kUndecidedLanguageString)) +
            (target == kEnglish ? ConversationString(kEnglishNameString) : other_language_name_) +
            "?";
        // Yes means the text is in the target language, any other answer the source. With English
        // to Spanish the question ends in "Español?", and Yes leads to the reversal below.
        guessed = mfc::MessageBox(this, question, ConversationString(kCaptionString),
                                  mfc::MB_YESNO | mfc::MB_ICONQUESTION) == mfc::IDYES
                      ? target
                      : source;
    }
    // The text stays in the input box and no exchange number is used up.
    if (guessed != source && guessed != target) {
        ShowConversationMessage(this, kForeignLanguageString, mfc::MB_OK | mfc::MB_ICONEXCLAMATION);
        return;
    }
    // The reversal has to come before the sentences are translated, since Translation reads the
    // languages back from the session. A negative direction means there is no reverse, and the
    // session is left as it was.
    if (guessed == target) {
        const std::int32_t reversed = client->Direction(target, source);
        if (reversed >= 0) {
            client->SetDirection(session, reversed);
            ShowPair();
        }
    }
    std::string translation;
    const IsAbbreviation is_abbreviation = [client, session](const std::string& word) {
        return client->IsAbbr(session, Wide(word)) != 0;
    };
    std::size_t position = 0;
    bool failed = false;
    // The text was trimmed and every cut piece but the last ends in a delimiter, so an empty piece
    // can only mean the end of the text.
    for (std::string sentence(TrimBlanks(SplitNextSentence(text, position, is_abbreviation)));
         !sentence.empty();
         sentence = TrimBlanks(SplitNextSentence(text, position, is_abbreviation))) {
        translation += Translation(sentence, failed) + " ";
    }
    // The count is raised first, so the first exchange is number 1, the one AppendExchange writes
    // without leading line breaks.
    AppendExchange(log_, ++exchange_count_, text, translation);
    log_box_->SetWindowText(ShownLog(log_));
    log_box_->ScrollToEnd();
    input_->SetWindowText("");
    if (failed)
        ShowConversationMessage(this, kNoServerString, mfc::MB_OK | mfc::MB_ICONEXCLAMATION);
    input_->SetFocus();
}

void ConversationDialog::OnPairs() {
    if (start_mode_ == StartMode::kPairs || start_mode_ == StartMode::kServerPairs) {
        ConversationPairDialog pairs(translator_, start_mode_ == StartMode::kServerPairs, this);
        pairs.DoModal();
    }
    // The client and session are fetched after the dialog, because a new connection replaces both.
    // The dialog's result is not read; a direction other than the one shown is what refreshes the
    // window.
    MTDocApi* client = translator_.Client();
    if (client != nullptr) {
        const std::int32_t session = translator_.Session();
        if (client->Direction(client->SessionSourceLang(session),
                              client->SessionTargetLang(session)) != direction_)
            ShowPair();
    }
    input_->SetFocus();
}

// Lays the window out from the bottom up, with gaps of 10 pixels. At 400 by 300 with buttons 75 by
// 23 and an input box 21 high, the row is at y = 267, its buttons at x = 10, 95 and 180, the input
// box at 236, and the log runs from 10 to 226.
void ConversationDialog::OnSize(int width, int height) {
    CWnd* translate = GetDlgItem(kTranslateButton);
    // A size change may come before the constructor has made every control; there is nothing to
    // lay out until then.
    if (translate == nullptr || input_ == nullptr || menu_button_ == nullptr)
        return;
    int button_width = 0, button_height = 0, input_width = 0, input_height = 0;
    mfc::GetWindowSize(*translate, button_width, button_height);
    mfc::GetWindowSize(*input_, input_width, input_height);
    const int y = height - button_height - 10;
    int x = 10;
    for (const int id : {kTranslateButton, kPairsButton, kHelpButton}) {
        int item_width = 0, item_height = 0;
        mfc::GetWindowSize(*GetDlgItem(id), item_width, item_height);
        mfc::MoveWindow(*GetDlgItem(id), x, y, item_width, item_height);
        x += item_width + 10;
    }
    int menu_width = 0, menu_height = 0;
    mfc::GetWindowSize(*menu_button_, menu_width, menu_height);
    mfc::MoveWindow(*menu_button_, width - 10 - menu_width, y, menu_width, menu_height);
    mfc::MoveWindow(*input_, 10, y - input_height - 10, width - 20, input_height);
    mfc::MoveWindow(*log_box_, 10, 10, width - 20, y - input_height - 30);
}
