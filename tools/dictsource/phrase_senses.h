#pragma once

#include "tools/dictsource/dictionary_source.h"

// A headword of several words ("a través de", "ice cream") is never met as
// one token of text: the engine joins the words of a sentence into a phrase
// only from a phrase reading, a sense of one of its words that carries the
// phrase's pattern (the source's phrase field). AddPhraseSenses gives each
// sense of such a headword that reading: a sense of the headword's key word
// with the same part of speech, translation and specifications, tag 255 (a
// phrase has no forms of its own) and the headword's text as its pattern,
// after the key word's own senses; a key word that is no headword becomes
// one. The key word is the phrase's longest word, the last of equally long
// ones, being the word most rarely met outside it: every occurrence of the
// key word puts the phrase among the sentence's candidates.
//
// A verb of several words in a file of idioms ("idioms.txt") is an idiom
// ("take place", "darse cuenta de",
// "zur Verfügung stellen"), keyed the same way; its verb is the first
// word of it that is a one-word verb headword (in German the last), and
// its pattern is the headword with that verb as its infinitive, marked
// "*", and without a reflexive pronoun ("dar* cuenta de"); a reflexive
// idiom's reading carries "+ReflexiveVerb". The engine matches a verb's
// pattern by root, so the verb is met in any form, and the joined word
// takes the form of the word marked "*".
//
// Left as they are: verbs of other files and verbs none of whose words is
// a verb headword, senses
// with a phrase pattern of their own, and headwords with a mark that a
// pattern reserves or an abbreviation's full stop ("p. ej.").
void AddPhraseSenses(DictionarySource& source);
