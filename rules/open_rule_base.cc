/*
 * Builds the file name of a language pair's rules, looks for that file and opens it. The name is
 * made of two language letters and a layer, "GEN" or "USER". Opening gives a null pointer when the
 * general rules fail, and otherwise the general file alone or a list with the user file behind it.
 */
#include "rules/open_rule_base.h"

#include <new>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/language_table.h"
#include "rules/rule_base_list.h"
#include "rules/rule_file.h"

namespace {

CDynString RuleFileName(std::int32_t sourceLanguage, std::int32_t targetLanguage,
                        const char* layer) {
    return GetLanguageLetter(sourceLanguage) + CDynString(GetLanguageLetter(targetLanguage), 1) +
           layer;
}

} // namespace

CDynString RuleBaseFileName(std::int32_t sourceLanguage, std::int32_t targetLanguage) {
    return RuleFileName(sourceLanguage, targetLanguage, "GEN") + ".RUL";
}

bool RuleBaseExists(std::int32_t sourceLanguage, std::int32_t targetLanguage) {
    const CDynString name = RuleBaseFileName(sourceLanguage, targetLanguage);
    const CDynString shared = GetFileArea7();
    return FileExists(AREA_HOME, name) ||
           (shared.GetLength() != 0 && FileExists(AREA_SHARED, name));
}

std::unique_ptr<CRuleBase> OpenRuleBase(std::int32_t sourceLanguage, std::int32_t targetLanguage) {
    std::unique_ptr<CRuleBase> general(new (std::nothrow) CRuleFile(
        RuleFileName(sourceLanguage, targetLanguage, "GEN"), sourceLanguage, targetLanguage));
    if (general == nullptr || !general->IsOpen() || general->HasError()) {
        return nullptr;
    }
    if (general->IsModifiable()) {
        return general;
    }
    std::unique_ptr<CRuleBase> list(new (std::nothrow)
                                        CRuleBaseList(sourceLanguage, targetLanguage));
    // `general` still owns the file here, so if the list cannot be used the general rules are
    // returned alone.
    if (list == nullptr || list->HasError() || list->AddMember(general.get()) != 0) {
        return general;
    }
    // The list has taken the file over; without the release it would be deleted twice.
    general.release();
    std::unique_ptr<CRuleBase> user(new (std::nothrow) CRuleFile(
        RuleFileName(sourceLanguage, targetLanguage, "USER"), sourceLanguage, targetLanguage));
    // A user file still to be created has no status and joins all the same.
    if (user != nullptr && !user->HasError() && list->AddMember(user.get()) == 0) {
        // A user file that has an error or is refused stays with `user` and is deleted on return,
        // and the list works without it.
        user.release();
    }
    return list;
}
