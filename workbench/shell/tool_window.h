#pragma once

#include <memory>

#include "documents/services/language_pair_ref.h"
#include "documents/services/option_set.h"
#include "workbench/shell/mdi_child_base.h"

// The base of the document windows that carry a language pair and
// options. While one is in front it shows the tool windows' menu bar and
// no accelerator table of the application's; when the last document
// window goes, the empty workspace's menu bar returns.
class ToolWindow : public MdiChildBase {
public:
    ToolWindow(svl::WorkWindow* frame, svl::ResId id);
    ~ToolWindow() override;

    std::uint16_t GetWindowKind() const override { return kToolWindowKind; }
    void Activate() override;
    void Deactivate() override;
    // Disables the save items and the print item.
    void UpdateMenus() override;

    // The window's own operations, with their answers here.
    virtual bool HasOptions() const { return false; }
    // A new empty option set of kind 1 here.
    virtual std::unique_ptr<OptionSet> GetOptions() const;
    virtual void SetOptions(const OptionSet&) {}
    virtual svl::String GetKindName() const { return {}; }
    virtual svl::String GetDocumentName() const { return {}; }
    virtual bool HasLanguagePair() const { return false; }
    // An empty reference here.
    virtual LanguagePairRef GetLanguagePair() const { return {}; }
    virtual void SetLanguagePair(const LanguagePairRef&) {}
    virtual svl::String GetFileName() const { return {}; }

protected:
    // The window's whole size for an output area of `output`: the frame
    // and title added.
    svl::Size WithFrame(svl::Size output) const;
    // The output size the window opens with: `stored` when it has a width
    // and a height, else the size its resource designs (within its frame),
    // enlarged to `needed`.
    svl::Size OpeningSize(svl::Size stored, svl::Size needed) const;

private:
    svl::Size designed_;
};

// The application's menu bars and accelerator kinds that the document
// windows select (ApplicationBase::SetMenuBar, SetAccelerators).
constexpr int kEmptyWorkspaceMenuBar = 0;
constexpr int kToolWindowMenuBar = 1;
constexpr int kRemoveAccelerators = 0;
constexpr int kNoAccelerators = 1;
