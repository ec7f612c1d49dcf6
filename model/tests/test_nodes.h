#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/node_factory.h"
#include "model/node_ref.h"
#include "model/parse_node.h"
#include "model/string_array.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/attr_value.h"

// A parse node for tests. It counts the live instances of its kind, has the
// node type and text it is given, keeps synthesized attributes per side,
// holds a primary referent, adds its text as key word, and records the
// calls that reach it (RemoveReference, AgreesWith, ChangeWord, the access
// paths it was given) in a log shared by all instances.
class TestNode : public CParseNode {
public:
    static int& Live() {
        static int live = 0;
        return live;
    }
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }

    TestNode(std::int32_t type, std::string text) : type_(type), text_(std::move(text)) {
        ++Live();
    }
    ~TestNode() override { --Live(); }

    std::int32_t GetNodeType() const override { return type_; }
    CDynString ToText() const override { return CDynString(text_.c_str()); }
    CDynString GetText() const override { return CDynString(text_.c_str()); }

    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const override {
        Log().push_back(text_ + " get steps=" + std::to_string(path.GetNodePath().GetStepCount()) +
                        " side=" + std::to_string(path.GetSide()));
        const auto found = attributes_.find({path.IsTarget(), attribute});
        return found != attributes_.end() ? found->second : CAttrValue();
    }
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) override {
        attributes_[{path.IsTarget(), attribute}] = value;
    }

    void SetPrimaryRef(const CNodeRef& node) override { primary_ = node; }
    CNodeRef GetPrimaryRef() const override { return primary_; }

    void RemoveReference(CNodeRef node) override {
        Log().push_back(text_ + " drops " + std::string(node.ToText().GetStr()));
    }

    bool AgreesWith(CNodeRef other, std::int32_t a, std::int32_t b) override {
        Log().push_back(text_ + " agrees " + std::string(other.ToText().GetStr()) + " " +
                        std::to_string(a) + " " + std::to_string(b));
        return true;
    }

    void ChangeWord(const CAccessPath&, CDynString text, const CWordAnalyzer&,
                    const CWordAnalyzer&) override {
        Log().push_back(text_ + " becomes " + std::string(text.GetStr()));
    }

    void CollectKeyWords(const CAccessPath& path, CStringArray& keyWords) const override {
        keyWords.Add(CDynString(text_.c_str()));
        CParseNode::CollectKeyWords(path, keyWords);
    }

private:
    std::int32_t type_;
    std::string text_;
    std::map<std::pair<bool, std::int32_t>, CAttrValue> attributes_;
    CNodeRef primary_;
};

inline CNodeRef MakeTestNode(std::int32_t type, const std::string& text) {
    return MakeNode<TestNode>(type, text);
}

// The texts of the node's children, first to last, joined by blanks, after
// checking that the links agree with each other: every child names the node
// as parent, the previous-sibling links mirror the next-sibling links, and
// the child count is the number of children. A broken link shows as "!".
inline std::string ChildTexts(const CNodeRef& node) {
    std::string texts;
    std::int32_t count = 0;
    CNodeRef previous;
    for (CNodeRef child = node.GetFirstChild(); !child.IsEmpty(); child = child.GetNextSibling()) {
        if (!child.GetParent().IsSame(node) || !child.GetPrevSibling().IsSame(previous)) {
            texts += "!";
        }
        texts += (count++ == 0 ? "" : " ") + Text(child.ToText());
        previous = child;
    }
    if (count != node.GetChildCount()) {
        texts += " !count";
    }
    return texts;
}
