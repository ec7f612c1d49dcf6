#pragma once

#include <string>
#include <string_view>

#include "platform/ui/mfc/edit.h"

// The conversation window's input box: Ctrl+A turns the character before
// the caret into its next form in the accent table (accent_table.h), so
// that any keyboard types the letters and signs of the six languages.
// Ctrl+A never selects the whole text here; with a selection, at the
// start of the box or after a character of no group it changes nothing.
class CEditAccent : public mfc::CEdit {
public:
    CEditAccent(mfc::CWnd& parent, int id);

    void SetAccentTable(std::string_view table) { table_ = table; }
    const std::string& GetAccentTable() const { return table_; }

protected:
    bool OnChar(const svl::KeyEvent& key) override;

private:
    std::string table_;
};
