/*
 * Lists the pairs of the directory's servers and turns the chosen line into a connection and a
 * direction on the translator shared with the caller. Line n of the list belongs to rows_[n], so
 * the two must be filled together and in the same order. OnInitDialog opens the directory that
 * SelectPair later connects from. The outcome goes back through translator_.failed, because the
 * dialog ends with IDOK even when the connection failed.
 */
#include "converse/pair_dialog.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "converse/conversation_dialogs.h"
#include "converse/conversation_strings.h"
#include "core/language_table.h"
#include "office/translator_directory.h"
#include "platform/ui/mfc/wait_cursor.h"
#include "platform/ui/mfc/win_app.h"

namespace {

std::string Text(const CAnsiString& text) {
    return std::string(text.GetData(), text.GetLength());
}

} // namespace

ConversationPairDialog::ConversationPairDialog(ConversationTranslator& translator,
                                               bool with_servers, mfc::CWnd* parent)
    : CDialog(with_servers ? ServerPairTemplate() : PairTemplate(), parent),
      translator_(translator), with_servers_(with_servers) {}

bool ConversationPairDialog::OnInitDialog() {
    directory_ = translator_.OpenDirectory();
    rows_.clear();
    mfc::CListBox& list = *GetListBox(kPairList);
    list.ResetContent();
    // The list takes the keys from the start, so that Return and Escape
    // reach the dialog without a click first.
    list.SetFocus();
    const std::int32_t servers = directory_ == nullptr ? 0 : directory_->ServerCount();
    for (std::int32_t server = 0; server < servers; ++server) {
        // Each server's pairs in the order the workbench and the
        // dictionary editor offer them, English-Spanish first.
        std::vector<std::int32_t> pairs(static_cast<std::size_t>(directory_->PairCount(server)));
        std::iota(pairs.begin(), pairs.end(), 0);
        // Sorts indexes, not the pairs themselves, because the directory is asked by index. Pairs
        // of equal rank keep the directory's order.
        std::stable_sort(pairs.begin(), pairs.end(), [&](std::int32_t a, std::int32_t b) {
            return DirectionRank(directory_->PairSourceLang(server, a),
                                 directory_->PairTargetLang(server, a)) <
                   DirectionRank(directory_->PairSourceLang(server, b),
                                 directory_->PairTargetLang(server, b));
        });
        for (const std::int32_t pair : pairs) {
            std::string line = Text(directory_->PairName(server, pair));
            if (with_servers_)
                line += " - " + Text(directory_->ServerName(server)) + " " +
                        Text(directory_->ServerVersion(server));
            list.AddString(line);
            rows_.push_back({server, directory_->PairSourceLang(server, pair),
                             directory_->PairTargetLang(server, pair)});
        }
    }
    if (rows_.empty()) {
        translator_.failed = true;
        return false;
    }
    list.SetCurSel(translator_.list_row < 0 ? 0 : translator_.list_row);
    // By the MFC convention, false says that the dialog has placed the focus itself, as SetFocus
    // did above.
    return false;
}

bool ConversationPairDialog::OnCommand(int id, int code) {
    if (id == kPairList && code == mfc::LBN_DBLCLK) {
        OnOK();
        return true;
    }
    if (id == kPairHelpButton && code == mfc::BN_CLICKED) {
        if (mfc::AfxGetApp() != nullptr)
            mfc::AfxGetApp()->WinHelp(kHelpContents);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void ConversationPairDialog::OnOK() {
    const int row = GetListBox(kPairList)->GetCurSel();
    // Also covers the empty list: with no rows, no row number passes.
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return;
    SelectPair(row);
    EndDialog(mfc::IDOK);
}

void ConversationPairDialog::SelectPair(int row) {
    const mfc::CWaitCursor wait;
    const Row& chosen = rows_[static_cast<std::size_t>(row)];
    translator_.failed = false;
    // Going from English-Spanish to Spanish-English of one record keeps the client; a pair of
    // another record, or a translator without a client, needs Connect.
    if (chosen.server != translator_.server_record || translator_.Client() == nullptr) {
        ShowWindow(mfc::SW_HIDE);
        mfc::CDialog loading(WaitTemplate(), this);
        loading.Create();
        // The wait dialog is modeless, so Connect runs while it is up; it is taken down whether
        // Connect succeeds or not.
        translator_.failed = !translator_.Connect(*directory_, chosen.server, this);
        loading.DestroyWindow();
    }
    if (translator_.failed)
        return;
    // Stored only after success, so a failed attempt does not record its row as the one to
    // preselect next time.
    translator_.server_record = chosen.server;
    translator_.list_row = row;
    MTDocApi& client = *translator_.Client();
    client.SetDirection(translator_.Session(), client.Direction(chosen.source, chosen.target));
}
