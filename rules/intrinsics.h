#pragma once

#include <cstdint>

#include "model/node_cursor.h"

class CRuleSession;

// The intrinsic procedures (IntrinsicCode), on the cursor's node; the
// cursor's container is the base node handed to the generators.
//
// InflectWord and InflectVerb hand the node, after setting its Tense,
// Number, Person, Case, Perfect and Mood (target side of the primary node)
// from the marked slots 4 to 9 of its word record (SupplementId s names
// word record s - 1), to the target analyzer's generation, with the source
// analyzer as context. ClassifyNP records a noun in the session's tree
// table under its Person, Number, Gender and Human. CheckAntecedent gives
// the node's Antecedent values its own four, a 0 among them taken from the
// noun phrase recorded under them, then does CheckVerbAntecedent, which
// takes them from the latest noun phrase recorded under a person and number
// the node's CW flags allow. Any other code does nothing.
void CallIntrinsic(CRuleSession& session, const CNodeCursor& cursor, std::int32_t code);
