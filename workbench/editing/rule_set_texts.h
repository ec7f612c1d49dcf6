#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/wide_string.h"
#include "platform/ui/ui_string.h"

// The texts the rule editor and its dialogs share, and the walks over the
// rule base's names.

// String resources.
constexpr std::uint16_t kPhaseHintString = 1501;
constexpr std::uint16_t kProcedureHintString = 1502;
constexpr std::uint16_t kDeletingRuleSetString = 1503;
constexpr std::uint16_t kAreYouSureString = 1504;
constexpr std::uint16_t kUserKeyedRulesString = 1505;
constexpr std::uint16_t kDuplicateRuleSetString = 1506;
constexpr std::uint16_t kNotAllCompiledString = 1507;
constexpr std::uint16_t kNotSavedString = 1508;
constexpr std::uint16_t kNoEngineString = 1510;
constexpr std::uint16_t kRuleSetInUseString = 1511;
constexpr std::uint16_t kCompilingString = 1512;
constexpr std::uint16_t kWorkingString = 1513;
constexpr std::uint16_t kDeleteRuleSetTitleString = 1514;
constexpr std::uint16_t kCannotDeleteString = 1515;
constexpr std::uint16_t kAllCompiledString = 1516;
constexpr std::uint16_t kSaveAsTitleString = 1517;
constexpr std::uint16_t kNameTooLongString = 1518;
constexpr std::uint16_t kErrorOnLineString = 1519;
constexpr std::uint16_t kKeysNotDeletedString = 1520;
constexpr std::uint16_t kRuleSetTitleString = 1521;
// The phrase assistant's own groups, templates, rule sets and template
// group: the rule editor leaves them alone.
constexpr std::uint16_t kAssistantGroupMark = 2456;
constexpr std::uint16_t kAssistantTemplateMark = 2457;
constexpr std::uint16_t kAssistantRuleSetMark = 2458;
constexpr std::uint16_t kAssistantTemplateGroup = 2459;
constexpr std::uint16_t kRuleEditorOpenString = 15480;

// The String resource as a wide text, as the engine takes names.
CWideString RuleText(std::uint16_t id);
// True when `name` holds the String resource `id` (not empty) anywhere.
bool NameHolds(const CWideString& name, std::uint16_t id);
// The String resource with its first '%' replaced by `argument`.
svl::String RuleTextWith(std::uint16_t id, const svl::String& argument);

// The names from `first` on, each next one asked with the one before,
// until an empty name (or a name given twice in a row, which would never
// end).
std::vector<CWideString> WalkNames(const CWideString& first,
                                   const std::function<CWideString(const CWideString&)>& next);
