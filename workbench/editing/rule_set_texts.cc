/*
 * Turns string resources into the texts and name tests the rule editor needs, and gathers into a
 * list the names that a callback yields one at a time.
 */
#include "workbench/editing/rule_set_texts.h"

#include <string_view>

#include "core/dyn_string.h"
#include "workbench/shell/sv_strings.h"

CWideString RuleText(std::uint16_t id) {
    return DynToWideString(ResourceText(id));
}

bool NameHolds(const CWideString& name, std::uint16_t id) {
    const CDynString mark = ResourceText(id);
    // An empty mark would be found in every name, so it is ruled out first.
    return mark.GetLength() != 0 &&
           WideToDynString(name).View().find(mark.View()) != std::string_view::npos;
}

svl::String RuleTextWith(std::uint16_t id, const svl::String& argument) {
    return ReplaceMarkerInSvString(svl::String(ResourceText(id).GetStr()), '%', argument);
}

std::vector<CWideString> WalkNames(const CWideString& first,
                                   const std::function<CWideString(const CWideString&)>& next) {
    std::vector<CWideString> names;
    for (CWideString name = first; name.GetLength() != 0;) {
        names.push_back(name);
        CWideString following = next(name);
        // The repeated name is already in the list, so it is stored once.
        if (following == name) {
            break;
        }
        name = following;
    }
    return names;
}
