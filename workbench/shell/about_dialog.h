#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "workbench/shell/bitmap_view.h"
#include "workbench/shell/tab_dialog.h"
#include "workbench/shell/tab_page.h"

class AboutDialog;

// The About box's first page: the product's picture and its version line.
class AboutVersionPage : public TabPage {
public:
    explicit AboutVersionPage(AboutDialog& dialog);
    void Fill() override;

private:
    AboutDialog& about_;
};

// The About box's second page: the maker's logo over the copyright and
// credit lines.
class AboutCreditsPage : public TabPage {
public:
    explicit AboutCreditsPage(AboutDialog& dialog);
    void Fill() override;

private:
    AboutDialog& about_;
};

// "Acerca de Varnemont Lumivox Pro" (resource 4000): a tabbed dialog whose
// "~Versión" page shows the product's picture and "Versión: " with the
// engine's version, and whose "~Copyrights" page shows the maker's logo,
// the copyright notice and the credits. It opens on the version page;
// "Aceptar" ends it with 1.
class AboutDialog : public TabDialog {
public:
    static constexpr std::uint16_t kResource = 4000;
    static constexpr std::uint16_t kVersionTabId = 19;
    static constexpr std::uint16_t kCreditsTabId = 20;
    static constexpr std::uint16_t kFrameId = 18;
    static constexpr std::uint16_t kOkId = 1;
    static constexpr std::uint16_t kPictureId = 16;
    static constexpr std::uint16_t kLogoId = 17;
    static constexpr std::uint16_t kPictureBitmap = 258;
    static constexpr std::uint16_t kLogoBitmap = 259;
    static constexpr std::uint16_t kVersionLineId = 8;
    // The copyright lines, the dictionaries' credit and the toolkit's, in
    // the order they stand.
    static constexpr std::uint16_t kCreditLineIds[] = {3, 4, 5, 7, 11};

    // `version`: the engine's version, shown after the line's text.
    AboutDialog(svl::Window* parent, const svl::String& version);

    const BitmapView& GetPicture() const { return picture_; }
    const BitmapView& GetLogo() const { return logo_; }

private:
    friend class AboutVersionPage;
    friend class AboutCreditsPage;

    void LayOut();

    TabButton version_tab_;
    TabButton credits_tab_;
    svl::OKButton ok_;
    BitmapView picture_;
    BitmapView logo_;
    svl::FixedText version_line_;
    svl::FixedText copyright1_;
    svl::FixedText copyright2_;
    svl::FixedText copyright3_;
    svl::FixedText dictionaries_;
    svl::FixedText toolkit_;
    AboutVersionPage version_page_;
    AboutCreditsPage credits_page_;
};
