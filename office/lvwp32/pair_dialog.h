#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "office/lvwp32/translator_backends.h"
#include "platform/ui/mfc/dialog.h"

class TranslationContext;

// The choice of the language pair: the two-button form for one translator
// with exactly two pairs (108), the list of the pairs of one translator or
// of translators that share one name (1062), and the list of the pairs of
// several differently named translators, each row naming its translator
// and version (107). DoModal answers 1 when a pair was chosen, else 0.
class PairDialog : public mfc::CDialog {
public:
    enum class Kind { kChoice, kList, kServerList };

    PairDialog(Kind kind, TranslationContext& context);

    bool OnCommand(int id, int code) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    struct Row {
        std::int32_t record;
        std::int32_t source;
        std::int32_t target;
        std::int32_t pair;
    };
    void FillChoice();
    void FillList();
    // Connects to the row's translator when it is another one, and takes
    // the row's direction.
    void Choose(const Row& row, std::int32_t position);

    Kind kind_;
    TranslationContext& context_;
    DirectoryHandle directory_;
    std::vector<Row> rows_;
};

// The wait window while a translator connects (111).
class TranslatorLoadingDialog : public mfc::CDialog {
public:
    explicit TranslatorLoadingDialog(const TranslationContext& context);

protected:
    bool OnInitDialog() override;

private:
    const TranslationContext& context_;
};
