/*
 * Lists an MDF document's style and font tables in a diagnostic dialog. The constructor places the
 * dialog, fits the field to it and then loads the text once, so later changes to the document do
 * not show. After that only resizing is handled.
 */
#include "workbench/workspace/mdf_debug_view.h"

#include "documents/mdf_document.h"
#include "platform/ui/application.h"

namespace {

using A = LayoutAttachment;

CDynString StyleLines(CMdfStyleTable& styles) {
    CDynString text;
    for (std::uint32_t i = 0; i < styles.GetCount(); ++i) {
        const CMdfStyleEntry entry = styles.GetAt(i);
        text.Append("[RAW] ");
        text.Append(entry.GetText());
        text.Append("\r\n[FULL]");
        // The definition is looked up by the style's number, not by its position in the table.
        text.Append(styles.GetDefinition(entry.GetNumber()).GetText());
        text.Append("\r\n\r\n");
    }
    return text;
}

CDynString FontLines(const CMdfFontTable& fonts) {
    CDynString text;
    for (std::uint32_t i = 0; i < fonts.GetCount(); ++i) {
        text.Append("[RAW] ");
        text.Append(fonts.GetFontCode(i).GetText());
        text.Append("\r\n");
    }
    return text;
}

} // namespace

CDynString MdfTablesText(CMdfDocument& document) {
    CDynString text("Style Table\r\n");
    text.Append(StyleLines(document.GetStyleTable()));
    text.Append("\r\nFont Table\r\n");
    text.Append(FontLines(document.GetFontTable()));
    return text;
}

MdfDebugView::MdfDebugView(svl::Window* parent, CMdfDocument* document)
    : DialogBase(parent, {svl::ResType::kModalDialog, kResource}),
      field_(this, {svl::ResType::kMultiLineEdit, kTextField}), layout_(this, 1) {
    SetText("MDF Tables");
    PlaceOverApplicationWindow();
    layout_.Add({&field_, 0, A::Init(AttachOwner), A::Init(AttachOwner), A::Init(AttachOwner),
                 A::Init(AttachOwner)});
    layout_.ResolveLinks();
    layout_.Arrange();
    if (document != nullptr) {
        // Setting the text leaves the caret at its start, nothing selected.
        field_.SetText(svl::String(MdfTablesText(*document).GetStr()));
    }
    field_.Show();
    // Registered last, so events reach the handler once the field and the layout are ready.
    svl::SetWindowEventHandler(*this, this);
}

MdfDebugView::~MdfDebugView() {
    // Taken off before the members go, so no event reaches a half-destroyed dialog.
    svl::SetWindowEventHandler(*this, nullptr);
}

void MdfDebugView::Resize() {
    layout_.Arrange();
}

void MdfDebugView::PlaceOverApplicationWindow() {
    const svl::Application* application = svl::GetpApp();
    const svl::Window* frame = application != nullptr ? application->GetAppWindow() : nullptr;
    // Without an application window the dialog keeps the size and place it has.
    if (frame == nullptr) {
        return;
    }
    const svl::Point origin = frame->GetPosPixel();
    const svl::Size size = frame->GetSizePixel();
    // Its own frame is not known before it shows: it is taken to be as
    // wide as the application window's.
    const svl::Size content = frame->GetOutputSizePixel();
    // A 900 by 600 window with 892 by 560 inside gives a border of 8 by 40. The output size
    // becomes 292 by 360, which with the border is 300 by 400; placed 600 to the right, its right
    // edge meets the window's.
    const svl::Size border{size.width - content.width, size.height - content.height};
    SetOutputSizePixel({size.width / 3 - border.width, size.height * 2 / 3 - border.height});
    SetPosPixel({origin.x + size.width * 2 / 3, origin.y});
}
