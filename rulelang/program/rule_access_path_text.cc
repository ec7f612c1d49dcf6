/*
 * Shortens the model's access-path text by dropping a closing source side.
 */
#include "rulelang/program/rule_access_path_text.h"

CDynString RuleAccessPathText(const CAccessPath& path) {
    CDynString text = path.ToText();
    if (text == CDynString("Source")) {
        return CDynString();
    }
    if (text.EndsWith(".Source", CDynString::kExact)) {
        // Seven characters: the dot and "Source".
        text.CutEnd(7);
    }
    return text;
}
