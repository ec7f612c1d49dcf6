#pragma once

#include <cstdint>

#include "morphology/scan_token_list.h"

class CRuleActivation;
class CRuleSession;

// The keyed-rule types that mean more than a ruleset's type: the key words
// of type 4 ("FinalStage") are those of the target side, and type 6
// ("LexicalRules") merges the sentence's phrases instead of running
// rulesets.
constexpr std::int32_t kKeyedTypeTargetKeys = 4;
constexpr std::int32_t kKeyedTypePhrases = 6;

// Runs the keyed rulesets of `type` over the base node of `*current`: for
// each key word of the base node (CNodeRef::CollectKeyWords, the target
// side for type 4), in order, the rule base's references of that type, in
// list order. Each ruleset is bound over the same base node and linked in
// as the new `*current`, its caller the one before, so they run in the
// reverse order of collection and the calling activation goes on after its
// instruction when the first one collected has ended. A ruleset that cannot
// be bound (the binding reported it) is skipped. Status 3000 in the session
// when memory ran out, 3002 when the chain would nest calls deeper than
// CRuleSession::kCallDepthLimit; the activations linked in by then stay
// linked.
// Type 6 is CallKeyedTokenRules over the session's tokens.
void CallKeyedRules(CRuleSession& session, std::int32_t type, CRuleActivation** current);

// Replaces each run of word nodes below the stage's start node that a
// phrase token of `tokens` stands for by one word node made from the
// token's translation choice (IsFromPhrase True). Positions are tried from
// the start node's first child on; a phrase starts after the node at the
// position and must be followed by another child, and a word whose
// PreventLexical is True never joins one. The head of a phrase, the last
// of its words that can have the phrase's part of speech, gives the new
// word its attribute value sets and its SupplementId; without a head the
// word may take every form of that part of speech. The walk stops when a
// token yields fewer items than it counts.
void CallKeyedTokenRules(CRuleSession& session, const CScanTokenListRef& tokens);
