#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "rulelang/program/rule_path.h"

// A list of node paths in the order added. Status: 0, or 3000 once the
// list could not grow (it is then emptied).
class CRulePathList {
public:
    CRulePathList() { paths_.SetErrorCell(&status_); }

    std::int32_t GetStatus() const { return status_; }
    void Add(const CRulePath& path);
    // Path `index`; [1] when the index is not below the count.
    CRulePath GetAt(std::uint32_t index) const { return paths_.GetAt(index); }
    std::uint32_t Count() const { return paths_.GetCount(); }
    // An equal path is in the list.
    bool Contains(const CRulePath& path) const;
    void Clear() { paths_.RemoveAll(); }

private:
    std::int32_t status_ = 0;
    CDynArray<CRulePath> paths_;
};
