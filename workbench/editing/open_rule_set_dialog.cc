/*
 * Lets the user pick a rule set in steps: the radio buttons decide whether the upper list offers
 * groups or keys, a choice there fills the list of rule sets, and a choice in that one enables OK
 * and loads the preview. Refilling a list also clears the preview and disables OK. The names shown
 * are the very names sent back to the language pair for the next query, so list entries must stay
 * bare names. Developer mode widens what the upper list offers, and without an engine the queries
 * are skipped.
 */
#include "workbench/editing/open_rule_set_dialog.h"

#include <algorithm>
#include <vector>

#include "engine/interface/mt_api.h"
#include "platform/ui/help.h"
#include "workbench/editing/rule_set_texts.h"
#include "workbench/editing/wait_pointer.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/control_sizer.h"
#include "workbench/shell/layout_manager.h"
#include "workbench/shell/sv_strings.h"

namespace {

constexpr svl::ResId kDialog{svl::ResType::kModalDialog, OpenRuleSetDialog::kResource};

svl::ResId Control(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kDialog);
}

// Rows the two lists show.
constexpr std::int32_t kListRows = 5;

// Appends `key`, or moves it to the end when it stands already.
void AppendOnce(std::vector<CWideString>& keys, const CWideString& key) {
    // Adding a to a, b, c gives b, c, a. The key must not refer to an element of `keys`, because
    // the erase would move or destroy it before it is appended.
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    keys.push_back(key);
}

} // namespace

OpenRuleSetDialog::OpenRuleSetDialog(svl::Window* parent, const LanguagePairRef& pair)
    : DialogBase(parent, kDialog), by_group_(this, Control(svl::ResType::kRadioButton, 4)),
      by_key_(this, Control(svl::ResType::kRadioButton, 5)),
      rule_set_label_(this, Control(svl::ResType::kFixedText, 6)),
      upper_(this, Control(svl::ResType::kListBox, 7)),
      rule_sets_(this, Control(svl::ResType::kListBox, 8)),
      preview_(this, Control(svl::ResType::kMultiLineEdit, 9)),
      ok_(this, Control(svl::ResType::kOKButton, 1)),
      cancel_(this, Control(svl::ResType::kCancelButton, 2)),
      help_(this, Control(svl::ResType::kHelpButton, 3)), pair_(pair) {
    preview_.SetReadOnly();
    // Each handler sets both radio buttons itself, then refills the upper list to suit.
    by_group_.SetClickHdl([this](void*) {
        by_group_.Check();
        by_key_.Check(false);
        FillUpperList();
        return 0L;
    });
    by_key_.SetClickHdl([this](void*) {
        by_key_.Check();
        by_group_.Check(false);
        FillUpperList();
        return 0L;
    });
    upper_.SetSelectHdl([this](void*) {
        ShowRuleSetsOfUpperChoice();
        return 0L;
    });
    rule_sets_.SetSelectHdl([this](void*) {
        TakeRuleSetChoice();
        return 0L;
    });
    rule_sets_.SetDoubleClickHdl([this](void*) {
        chosen_ = rule_sets_.GetSelectEntry();
        EndDialog(1);
        return 0L;
    });
    ok_.SetClickHdl([this](void*) {
        chosen_ = rule_sets_.GetSelectEntry();
        EndDialog(1);
        return 0L;
    });
    cancel_.SetClickHdl([this](void*) {
        // Selecting a rule set has already stored its name, so Cancel must empty it again.
        chosen_ = svl::String();
        EndDialog(0);
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", kHelpId);
        return 0L;
    });
    // The list is filled before the controls are arranged, because its entries take part in the
    // measuring.
    by_group_.Check();
    FillUpperList();
    ArrangeControls();
    by_group_.GrabFocus();
}

void OpenRuleSetDialog::ArrangeControls() {
    // One sizer measures all three buttons, which gives them a common size; the radio buttons
    // below get a sizer each and are sized on their own.
    ControlSizer buttons(0, 3);
    for (svl::Window* button :
         {static_cast<svl::Window*>(&ok_), static_cast<svl::Window*>(&cancel_),
          static_cast<svl::Window*>(&help_)}) {
        buttons.Measure(button, 3, 3);
    }
    buttons.Apply();
    for (svl::Window* radio : {&by_group_, &by_key_}) {
        ControlSizer sizer(0, 5);
        sizer.Measure(radio, 5, 5);
        sizer.Apply();
    }
    ControlSizer label(0, 1);
    label.Measure(&rule_set_label_);
    label.Apply();
    // Both lists as large as five rows of a sample name, or of the widest
    // entry of the upper list.
    ControlSizer lists(0, 8);
    lists.min_rows = kListRows;
    lists.max_rows = kListRows;
    // These sample entries only serve the measuring and are cleared before real names go in.
    for (int sample = 0; sample < 6; ++sample) {
        rule_sets_.InsertEntry("WWWWWWWWWW");
    }
    lists.Measure(&rule_sets_, 8, 8);
    rule_sets_.Clear();
    lists.Measure(&upper_, 8, 8);
    lists.Apply();

    using A = LayoutAttachment;
    const A free = A::Init(AttachFree);
    // The 9 matches the nine controls added below. The four attachments of each stand for left,
    // right, top and bottom.
    LayoutManager layout(this, 9);
    layout.Add({&by_group_, 0, A::Init(AttachOwner), free, A::Init(AttachOwner), free});
    layout.Add(
        {&by_key_, 0, A::InitTo(AttachNextTo, &by_group_), free, A::Init(AttachOwner), free});
    layout.Add({&upper_, 0, A::Init(AttachOwner), free, A::InitTo(AttachNextTo, &by_group_), free});
    layout.Add({&rule_sets_, 0, A::InitTo(AttachNextTo, &upper_), free,
                A::InitTo(AttachAlign, &upper_), free});
    layout.Add({&rule_set_label_, 0, A::InitTo(AttachAlign, &rule_sets_), free,
                A::InitTo(AttachAlign, &by_group_), free});
    layout.Add({&ok_, 0, A::InitTo(AttachNextTo, &rule_sets_), free,
                A::InitTo(AttachAlign, &rule_sets_), free});
    layout.Add(
        {&cancel_, 0, A::InitTo(AttachAlign, &ok_), free, A::InitTo(AttachNextTo, &ok_), free});
    layout.Add({&help_, 0, A::InitTo(AttachAlign, &cancel_), free,
                A::InitTo(AttachNextTo, &cancel_), free});
    layout.Add({&preview_, 0, A::Init(AttachOwner), A::InitTo(AttachAlign, &ok_),
                A::InitTo(AttachNextTo, &help_), free});
    // Links are resolved once all controls are added. The first Arrange yields the extent that
    // sizes the dialog, and the second places the controls within that final size.
    layout.ResolveLinks();
    layout.Arrange();
    layout.ComputeMinSize();
    SetOutputSizePixel(layout.GetExtent());
    layout.Arrange();
}

void OpenRuleSetDialog::FillUpperList() {
    upper_.Clear();
    rule_sets_.Clear();
    preview_.SetText(svl::String());
    ok_.Disable();
    chosen_ = svl::String();
    const bool developer = IsDeveloperMode();
    std::vector<CWideString> names;
    if (by_group_.IsChecked()) {
        // A developer sees the engine's groups except those marked as the assistant's; without an
        // engine the list stays empty. Other users get the one fixed group even without an engine,
        // as no query is needed for its name.
        if (developer && HasEngine()) {
            for (const CWideString& group :
                 WalkNames(pair_.GetEngine()->FirstRuleGroup(pair_.GetSession()),
                           [this](const CWideString& g) { return pair_.NextRuleGroup(g); })) {
                if (!NameHolds(group, kAssistantGroupMark)) {
                    names.push_back(group);
                }
            }
        } else if (!developer) {
            names.push_back(RuleText(kUserKeyedRulesString));
        }
        names.erase(std::remove(names.begin(), names.end(), RuleText(kAssistantTemplateGroup)),
                    names.end());
    } else if (HasEngine()) {
        const WaitPointer wait;
        if (developer) {
            for (const CWideString& key :
                 WalkNames(pair_.GetEngine()->FirstKey(pair_.GetSession()),
                           [this](const CWideString& k) { return pair_.NextKey(k); })) {
                AppendOnce(names, key);
            }
        } else {
            // Keys are gathered through the rule sets of the user group, and one key can occur in
            // several. A rule set with keys casa and perro followed by one with casa gives perro,
            // casa: a repeated key keeps its last place.
            const CWideString group = RuleText(kUserKeyedRulesString);
            for (const CWideString& ruleSet :
                 WalkNames(pair_.FirstRuleSetOfGroup(group), [&](const CWideString& r) {
                     return pair_.NextRuleSetOfGroup(group, r);
                 })) {
                for (const CWideString& key :
                     WalkNames(pair_.FirstKeyOfRuleSet(ruleSet), [&](const CWideString& k) {
                         return pair_.NextKeyOfRuleSet(ruleSet, k);
                     })) {
                    AppendOnce(names, key);
                }
            }
        }
    }
    for (const CWideString& name : names) {
        upper_.InsertEntry(ToSvString(name));
    }
}

void OpenRuleSetDialog::ShowRuleSetsOfUpperChoice() {
    rule_sets_.Clear();
    preview_.SetText(svl::String());
    ok_.Disable();
    // Both the rule set list and the preview are already empty here and OK is disabled, so leaving
    // early shows no outdated choice.
    if (!HasEngine() || upper_.GetSelectEntryPos() == svl::kListBoxEntryNotFound) {
        return;
    }
    const WaitPointer wait;
    const CWideString choice = FromSvString(upper_.GetSelectEntry());
    std::vector<CWideString> names;
    if (by_group_.IsChecked()) {
        names = WalkNames(pair_.FirstRuleSetOfGroup(choice), [&](const CWideString& r) {
            return pair_.NextRuleSetOfGroup(choice, r);
        });
    } else {
        for (const CWideString& ruleSet :
             WalkNames(pair_.FirstRuleSetOfKey(choice),
                       [&](const CWideString& r) { return pair_.NextRuleSetOfKey(choice, r); })) {
            // Rule sets are filtered by name here, since a key can also lead to those of the
            // assistant. In the branch above, its groups were kept out when the upper list was
            // filled.
            if (!NameHolds(ruleSet, kAssistantRuleSetMark)) {
                names.push_back(ruleSet);
            }
        }
    }
    for (const CWideString& name : names) {
        rule_sets_.InsertEntry(ToSvString(name));
    }
}

void OpenRuleSetDialog::TakeRuleSetChoice() {
    chosen_ = rule_sets_.GetSelectEntryPos() == svl::kListBoxEntryNotFound
                  ? svl::String()
                  : rule_sets_.GetSelectEntry();
    if (chosen_.IsEmpty()) {
        return;
    }
    // OK depends on the selection alone; the engine is needed only for the preview.
    ok_.Enable();
    if (HasEngine()) {
        const WaitPointer wait;
        preview_.SetText(ToSvString(pair_.GetRuleSetText(FromSvString(chosen_))));
    }
}
