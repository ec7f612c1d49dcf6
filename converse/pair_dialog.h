#pragma once

#include <cstdint>
#include <vector>

#include "converse/conversation_translator.h"
#include "platform/ui/mfc/dialog.h"

// The choice of a language pair: dialog 131 lists the pairs of every
// installed translator by their names, dialog 132 (translators of several
// names) each with " - ", its translator's name, a blank and its version. OK (or a
// double click) makes the chosen pair the translator's: it connects anew
// only for a pair of another record, with the wait dialog 139 meanwhile,
// else it only sets the session's direction. OK without a chosen line
// keeps the dialog open. With no pair at all the list stays empty and the
// translator's failure flag is set.
class ConversationPairDialog : public mfc::CDialog {
public:
    ConversationPairDialog(ConversationTranslator& translator, bool with_servers,
                           mfc::CWnd* parent = nullptr);

    bool OnCommand(int id, int code) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    struct Row {
        std::int32_t server = 0;
        std::int32_t source = 0;
        std::int32_t target = 0;
    };

    void SelectPair(int row);

    ConversationTranslator& translator_;
    bool with_servers_;
    DirectoryHandle directory_;
    std::vector<Row> rows_;
};
