#pragma once

#include "core/dyn_string.h"
#include "model/node_ref.h"

// German compounds of nouns that the source says as two words ("the
// kitchen door": "die Küchentür"). The rules hide every noun before the
// head and mark it "IsFromCompound"; the head writes their stems before its
// own form, which carries the compound's gender and number, and the case of
// the first part.

// The first part of a compound made of a noun's root: the root with the
// linking element its entry's "GerLink" names ("s", "es", "n", "en", "e",
// "er", "ens" added, "Bare" none, "Cut" the final "e" dropped: "Schule",
// "Schul-"); without one, "s" after "-ung", "-heit", "-keit", "-schaft",
// "-ion", "-tät", "-ling" and "-tum" ("Regierungs-"), "n" after the "-e"
// of a feminine or masculine noun ("Küchen-", "Kollegen-") but not after
// "-ie" ("Biologie-"), else none.
CDynString GermanCompoundStem(const CDynString& root, const CDynString& link, bool neuter);

// The first of the hidden compound parts that stand right before `head`;
// an empty handle when none does. The roles and prepositions gave the
// phrase's case to it, and the head is declined in that case.
CNodeRef GermanCompoundFirstPart(const CNodeRef& head);

// The stems of the hidden compound parts that stand right before `head`,
// in their order; empty when none does.
CDynString GermanCompoundLead(const CNodeRef& head);

// `form` after `lead` as one word, its first letter in lower case
// ("Küchen", "Tür": "Küchentür"); `form` itself after an empty lead.
CDynString JoinGermanCompound(const CDynString& lead, const CDynString& form);
