#pragma once

#include <cstdint>

// The parser's terminal numbers. Each word of the vocabulary is entered in
// the symbol table under one of these, and every other word is an
// identifier; the scanner returns the numbers of punctuation, operators and
// literals itself (a number literal comes as T_CONSTANT). 0 is the end of
// the input.
enum RuleToken : std::int32_t {
    T_COMMA = 258,
    T_NIL = 259,
    T_ADD_PUNCT = 260,
    T_ADD_SOURCE_WORD = 261,
    T_ADD_TARGET_WORD = 262,
    T_VALUE = 263,
    T_LPAREN = 264,
    // Part-of-speech words; the code is the part-of-speech code 0 to 20.
    T_PART_OF_SPEECH = 265,
    T_PLUS = 266,
    // A string literal; its value is the text between the quotes.
    T_STRING = 267,
    T_RPAREN = 268,
    // Node attributes; the code is the attribute number.
    T_ATTRIBUTE = 269,
    // Global variables; the code is the variable number 0 to 7.
    T_GLOBAL_VARIABLE = 270,
    T_NODE = 271,
    T_DOT = 272,
    T_CUR_NODE = 273,
    T_EXCLUDE_MORPH = 274,
    T_EXCLUDE_ATTR = 275,
    T_SET_ATTR = 276,
    // A word of its own that the grammar takes nowhere.
    T_REF_ATTR = 277,
    T_ASSIGN = 278,
    // Stage names, "None", attribute-value names and number literals; the
    // code is the value.
    T_CONSTANT = 279,
    T_GREATER = 280,
    T_LBRACKET = 281,
    T_RBRACKET = 282,
    T_LESS = 283,
    T_ADD_GROUP = 284,
    T_SLASH = 285,
    T_BACKSLASH = 286,
    T_IF = 287,
    T_LBRACE = 288,
    T_RBRACE = 289,
    T_ELSE = 290,
    // "Verbal" (code 0) and "Phrasal" (code 1).
    T_VERBAL = 291,
    T_NOMINAL = 292,
    T_EQUAL = 293,
    T_CATEGORY = 294,
    T_NOT_EQUAL = 295,
    T_COLON = 296,
    // Morphology forms; the code is the form number 0 to 71.
    T_MORPH_FORM = 297,
    // Word features; the code is the bit number in the part of speech's
    // feature word.
    T_FEATURE = 298,
    T_HAS_ATTR = 299,
    T_IS_ATTR = 300,
    T_SOURCE = 301,
    T_TARGET = 302,
    T_CPAIR = 303,
    T_LAST = 304,
    T_FIRST = 305,
    T_TRANS = 306,
    // Node types; the code is the node-type code.
    T_NODE_TYPE_NAME = 307,
    // "Child" (code 2) and "PChild" (code 5).
    T_CHILD = 308,
    T_PARENT = 309,
    // Punctuation; the code is the punctuation type of punctuation nodes.
    T_PUNCT_NAME = 310,
    T_NOT = 311,
    T_DEPTH_TRAVERSE = 312,
    T_LEFT_TRAVERSE = 313,
    T_RIGHT_REDUCE = 314,
    T_TOP_TRAVERSE = 315,
    // Every word that the vocabulary does not hold; its value is its text.
    T_IDENTIFIER = 316,
    T_SEMICOLON = 317,
    // "Procedure" (code 0) and "REDUCESETXXX" (code 1).
    T_PROCEDURE = 318,
    T_ARROW = 320,
    // Produced by neither the scanner nor the vocabulary.
    T_CATEGORY_VALUE = 321,
    T_NODE_TYPE = 322,
    T_PUNCT_TYPE = 323,
    T_REFERENTS = 324,
    T_PRIMARY = 325,
    T_ALL = 326,
    T_GUESS = 327,
    T_DISAMBIGUATE = 328,
    // Verb-frame words; the code is the opcode they compile to.
    T_FRAME_EDIT = 329,
    // Node attributes that hold a node (28 to 31).
    T_NODE_REF_ATTRIBUTE = 330,
    // Intrinsic procedures; the code is 300 to 304.
    T_INTRINSIC = 331,
    T_ADD_AUX_NODE = 332,
    T_ADD_AUX2_NODE = 333,
    T_ADD_AUX3_NODE = 334,
    T_ADD_STRING_NODE = 335,
    T_AS = 336,
    T_AGREES_WITH = 337,
    T_IS_PARTICLE_OF = 338,
    T_ADD_SUBJECT_PPRO = 339,
    T_CALL_KEYED_RULES = 340,
    T_VERBFRAME = 341,
    // Verb-frame words; the code is the opcode they compile to.
    T_FRAME_SLOT = 342,
    T_ADD_OBJ = 346,
    T_FRAME_MAKE = 347,
    T_CHANGE_WORD = 348,
    T_COMBINE_PARTICLE = 349,
    T_SET_PRIMARY = 350,
    T_ADD_SECONDARY = 351,
    T_VERB_ACTION = 352,
    // What the scanner returns after an internal failure; no grammar rule
    // takes it, so the parse ends with a syntax error.
    T_SCAN_ERROR = 353,
    T_AND = 354,
    T_OR = 355,
};
