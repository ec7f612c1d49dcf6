#pragma once

#include <cstdint>

#include "engine/sentence_context.h"
#include "model/node_ref.h"
#include "model/word_record_ref.h"

// Applies to the word node paired with map entry `index` what the user chose
// for it in its word record: the literal translation (flag 1; the node is
// replaced and `node` designates the new one), expressions off (flag 2), a
// part of speech (the kind byte), source and target roots (also per part of
// a compound), and a forced tense, number, person or case (the marked value
// slots P0 and P1, the slots P2 and P3).
void ApplyWordChoices(const CSentenceContext& context, CNodeRef& node, const CWordRecordRef& record,
                      std::uint32_t index);
