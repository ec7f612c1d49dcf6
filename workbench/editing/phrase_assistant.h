#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "platform/ui/drawing_control.h"
#include "workbench/editing/phrase_template_pane.h"
#include "workbench/shell/bitmap_button.h"
#include "workbench/shell/tab_dialog.h"
#include "workbench/shell/tab_page.h"

class PhraseAssistant;

// The assistant's first page: the model, and the source and target
// template panes, which show and hide with it.
class PhraseAssistantPage1 : public TabPage {
public:
    explicit PhraseAssistantPage1(PhraseAssistant& dialog);
    void Fill() override;
    void Show() override;
    void Hide() override;

    PhraseTemplatePane& GetSourcePane() { return source_; }
    PhraseTemplatePane& GetTargetPane() { return target_; }

private:
    svl::FixedText model_label_;
    svl::ComboBox model_;
    svl::GroupBox source_group_;
    svl::GroupBox target_group_;
    PhraseTemplatePane source_;
    PhraseTemplatePane target_;
};

// The second page: a model and its description.
class PhraseAssistantPage2 : public TabPage {
public:
    explicit PhraseAssistantPage2(PhraseAssistant& dialog);
    void Fill() override;

private:
    svl::FixedText model_label_;
    svl::ListBox models_;
    svl::DrawingControl area_;
};

// The third page: a model and its linguistic detail.
class PhraseAssistantPage3 : public TabPage {
public:
    explicit PhraseAssistantPage3(PhraseAssistant& dialog);
    void Fill() override;

private:
    svl::FixedText model_label_;
    svl::ComboBox model_;
    svl::DrawingControl area_;
};

// "Asistente para expresiones : " (resource 2450): phrase templates, a
// model of a source phrase built of parts of speech and fixed words beside
// the target phrase it becomes, on three tabbed pages. It shows one sample
// template ("adjective noun noun" becomes "noun de noun adjective"), reads
// nothing from the engine and keeps nothing; its buttons other than the
// tabs, "~Aceptar" (1) and "~Rechazar" (0) do nothing.
class PhraseAssistant : public TabDialog {
public:
    static constexpr std::uint16_t kResource = 2450;
    static constexpr std::uint16_t kFrameId = 6;
    static constexpr std::uint16_t kOkId = 7;
    static constexpr std::uint16_t kCancelId = 8;
    static constexpr std::uint16_t kFirstTabId = 9;
    static constexpr std::uint16_t kSourceGroupId = 18;
    static constexpr std::uint16_t kTargetGroupId = 19;
    // The slots' controls are numbered from here on, the source pane's
    // first.
    static constexpr std::uint16_t kFirstSourceSlotId = 100;
    static constexpr std::uint16_t kFirstTargetSlotId = 200;

    PhraseAssistant(svl::Window* parent, svl::ResId id);

    PhraseTemplatePane& GetSourcePane() { return page1_.GetSourcePane(); }
    PhraseTemplatePane& GetTargetPane() { return page1_.GetTargetPane(); }

private:
    void FillSamples();
    void LayOut();

    BitmapButton direction_;
    BitmapButton edit_;
    BitmapButton add_;
    BitmapButton erase_;
    BitmapButton help_;
    svl::FixedText search_label_;
    svl::ComboBox search_;
    svl::FixedText phrases_label_;
    svl::ListBox phrases_;
    svl::OKButton ok_;
    svl::CancelButton cancel_;
    TabButton template_tab_;
    TabButton description_tab_;
    TabButton linguistics_tab_;
    PhraseAssistantPage1 page1_;
    PhraseAssistantPage2 page2_;
    PhraseAssistantPage3 page3_;
};
