#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/mfc/dialog.h"

class TranslationContext;

// The translation settings (110): the session's options with their values,
// the new-window and post-edit flags. OK sets every option by the name of
// its value and answers 1; Cancel changes nothing and answers 0. Without a
// session the dialog shows no options.
class WordSettingsDialog : public mfc::CDialog {
public:
    explicit WordSettingsDialog(TranslationContext& context);

    bool OnCommand(int id, int code) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void FillValues(std::int32_t option);

    TranslationContext& context_;
    std::vector<std::int32_t> values_;
};
