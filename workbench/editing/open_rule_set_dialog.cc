#include "workbench/editing/open_rule_set_dialog.h"

#include <algorithm>
#include <vector>

#include "engine/interface/mt_api.h"
#include "platform/ui/help.h"
#include "workbench/editing/rule_set_texts.h"
#include "workbench/editing/wait_pointer.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/sv_strings.h"

namespace {

constexpr svl::ResId kDialog{svl::ResType::kModalDialog, OpenRuleSetDialog::kResource};

svl::ResId Control(svl::ResType type, std::uint16_t id) {
    return svl::ResId{type, id}.In(kDialog);
}

// Appends `key`, or moves it to the end when it stands already.
void AppendOnce(std::vector<CWideString>& keys, const CWideString& key) {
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
        chosen_ = svl::String();
        EndDialog(0);
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", kHelpId);
        return 0L;
    });
    by_group_.Check();
    FillUpperList();
    by_group_.GrabFocus();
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
    ok_.Enable();
    if (HasEngine()) {
        const WaitPointer wait;
        preview_.SetText(ToSvString(pair_.GetRuleSetText(FromSvString(chosen_))));
    }
}
