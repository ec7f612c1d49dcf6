/*
 * Fills the symbol table of the rule language with its fixed vocabulary, each word paired with a
 * token and a number that becomes its semantic value. The words come from the constant tables
 * below, from the part-of-speech texts of a message group, and from the names that the program
 * prints for its attribute, value and node type codes. RegisterRuleVocabulary makes the entries in
 * a set order, because a later entry takes over an equal earlier word: first the words a
 * part-of-speech text may claim, then those texts, then the rest. RegisterRuleSymbols does this
 * once for the shared table.
 */
#include "rulelang/program/rule_vocabulary.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "core/value_records.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_tokens.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rulelang/vocabulary/word_features.h"

namespace {

// One row of a vocabulary table: the spelling, the token, and the number stored as the semantic
// value. Several spellings may share a token, and then the number tells them apart.
struct Word {
    const char* name;
    std::int32_t token;
    // What the number means depends on the token: an opcode for the verb-frame words, a character
    // code for most punctuation names, a stage for the stage names. A keyword whose token says
    // enough has 0.
    std::int32_t code;
};

// Verbal and Phrasal share T_VERBAL with codes 0 and 1, Child and PChild share T_CHILD with 2 and
// 5, and Procedure and REDUCESETXXX share T_PROCEDURE with 0 and 1. For these pairs the code
// carries the difference, so it must not be made equal. Rows that are also in kFirstWords are
// entered in the first pass, the others after the part-of-speech texts.
constexpr Word kKeywords[] = {
    {"Nil", T_NIL, 0},
    {"AddPunct", T_ADD_PUNCT, 0},
    {"AddSourceWord", T_ADD_SOURCE_WORD, 0},
    {"AddTargetWord", T_ADD_TARGET_WORD, 0},
    {"Value", T_VALUE, 0},
    {"Node", T_NODE, 0},
    {"CurNode", T_CUR_NODE, 0},
    {"ExcludeMorph", T_EXCLUDE_MORPH, 0},
    {"ExcludeAttr", T_EXCLUDE_ATTR, 0},
    {"SetAttr", T_SET_ATTR, 0},
    {"RefAttr", T_REF_ATTR, 0},
    {"AddGroup", T_ADD_GROUP, 0},
    {"if", T_IF, 0},
    {"else", T_ELSE, 0},
    {"Verbal", T_VERBAL, 0},
    {"Phrasal", T_VERBAL, 1},
    {"Nominal", T_NOMINAL, 0},
    {"Category", T_CATEGORY, 0},
    {"HasAttr", T_HAS_ATTR, 0},
    {"IsAttr", T_IS_ATTR, 0},
    {"Source", T_SOURCE, 0},
    {"Target", T_TARGET, 0},
    {"CPair", T_CPAIR, 0},
    {"Last", T_LAST, 0},
    {"First", T_FIRST, 0},
    {"Trans", T_TRANS, 0},
    {"Child", T_CHILD, 2},
    {"PChild", T_CHILD, 5},
    {"Parent", T_PARENT, 0},
    {"DepthTraverse", T_DEPTH_TRAVERSE, 0},
    {"LeftTraverse", T_LEFT_TRAVERSE, 0},
    {"RightReduce", T_RIGHT_REDUCE, 0},
    {"TopTraverse", T_TOP_TRAVERSE, 0},
    {"Procedure", T_PROCEDURE, 0},
    {"REDUCESETXXX", T_PROCEDURE, 1},
    {"NodeType", T_NODE_TYPE, 0},
    {"PunctType", T_PUNCT_TYPE, 0},
    {"Referents", T_REFERENTS, 0},
    {"Primary", T_PRIMARY, 0},
    {"ALL", T_ALL, 0},
    {"Guess", T_GUESS, 0},
    {"Disambiguate", T_DISAMBIGUATE, 0},
    {"AddAuxNode", T_ADD_AUX_NODE, 0},
    {"AddAux2Node", T_ADD_AUX2_NODE, 0},
    {"AddAux3Node", T_ADD_AUX3_NODE, 0},
    {"AddStringNode", T_ADD_STRING_NODE, 0},
    {"As", T_AS, 0},
    {"AgreesWith", T_AGREES_WITH, 0},
    {"IsParticleOf", T_IS_PARTICLE_OF, 0},
    {"AddSubjectPPro", T_ADD_SUBJECT_PPRO, 0},
    {"CallKeyedRules", T_CALL_KEYED_RULES, 0},
    {"VERBFRAME", T_VERBFRAME, 0},
    {"ChangeWord", T_CHANGE_WORD, 0},
    {"CombineParticle", T_COMBINE_PARTICLE, 0},
    {"SetPrimary", T_SET_PRIMARY, 0},
    {"AddSecondary", T_ADD_SECONDARY, 0},
    {"VerbAction", T_VERB_ACTION, 0},
};

// The code is the opcode of the verb-frame operation.
constexpr Word kVerbFrameWords[] = {
    {"Make", T_FRAME_MAKE, kOpMake},
    {"MakeAdverb", T_FRAME_MAKE, kOpMakeAdverb},
    {"AddObj", T_ADD_OBJ, kOpAddObj},
    {"Particle", T_FRAME_SLOT, kOpParticle},
    {"Obj", T_FRAME_SLOT, kOpObj},
    {"Adv", T_FRAME_SLOT, kOpAdv},
    {"Delete", T_FRAME_EDIT, kOpDeleteObject},
    {"AddParticle", T_FRAME_EDIT, kOpAddParticle},
};

// The part-of-speech word that no catalogue text provides.
constexpr Word kFixedPartOfSpeechWords[] = {
    {"NonGrammatical", T_PART_OF_SPEECH, kPosNonGrammatical},
};

// Entered before the part-of-speech texts, so that a text equal to one of
// them takes it over; their tokens and codes are those of the tables above.
constexpr std::string_view kFirstWords[] = {
    "VERBFRAME",  "Obj",           "Adv",           "Particle",       "Make",
    "MakeAdverb", "AddObj",        "AddParticle",   "VerbAction",     "ALL",
    "AddPunct",   "AddTargetWord", "AddSourceWord", "NonGrammatical",
};

// All rows have the same token, so the number alone says which intrinsic a rule names; it must
// stay unique within the table.
constexpr Word kIntrinsics[] = {
    {"InflectWord", T_INTRINSIC, 300},         {"InflectVerb", T_INTRINSIC, 301},
    {"ClassifyNP", T_INTRINSIC, 302},          {"CheckAntecedent", T_INTRINSIC, 303},
    {"CheckVerbAntecedent", T_INTRINSIC, 304},
};

// Read by the interpreter from the base node.
constexpr Word kGlobals[] = {
    {"IsQuestion", T_GLOBAL_VARIABLE, 0},     {"EndPunctuation", T_GLOBAL_VARIABLE, 1},
    {"FirstWordCaps", T_GLOBAL_VARIABLE, 2},  {"SourceLanguage", T_GLOBAL_VARIABLE, 3},
    {"TargetLanguage", T_GLOBAL_VARIABLE, 4}, {"AddressType", T_GLOBAL_VARIABLE, 5},
    {"AuthorGender", T_GLOBAL_VARIABLE, 6},   {"Audience", T_GLOBAL_VARIABLE, 7},
};

// The stages of a translation; stage 6 is also the keyed-rule type of the
// phrase tokens.
constexpr Word kStageNames[] = {
    {"DisambiguationStage", T_CONSTANT, 1}, {"AnalysisStage", T_CONSTANT, 2},
    {"SourceTreeStage", T_CONSTANT, 3},     {"FinalStage", T_CONSTANT, 4},
    {"PronounStage", T_CONSTANT, 5},        {"LexicalRules", T_CONSTANT, 6},
    {"PreAnalysisStage", T_CONSTANT, 7},    {"VerbFrameStage", T_CONSTANT, 8},
};

// The punctuation type of punctuation nodes: the Windows-1252 code of the
// mark, 1 for "..." and 2 for "--"; the broken bar (0xA6) as a signed byte.
constexpr Word kPunctuation[] = {
    {"Comma", T_PUNCT_NAME, ','},         {"Quote", T_PUNCT_NAME, '"'},
    {"Period", T_PUNCT_NAME, '.'},        {"Percent", T_PUNCT_NAME, '%'},
    {"Ellipsis", T_PUNCT_NAME, 1},        {"SemiColon", T_PUNCT_NAME, ';'},
    {"Colon", T_PUNCT_NAME, ':'},         {"Dash", T_PUNCT_NAME, '-'},
    {"LParen", T_PUNCT_NAME, '('},        {"RParen", T_PUNCT_NAME, ')'},
    {"DoubleDash", T_PUNCT_NAME, 2},      {"Exclamation", T_PUNCT_NAME, '!'},
    {"Slash", T_PUNCT_NAME, '/'},         {"BackSlash", T_PUNCT_NAME, '\\'},
    {"P_Pound", T_PUNCT_NAME, '#'},       {"P_Dollar", T_PUNCT_NAME, '$'},
    {"P_Ampersand", T_PUNCT_NAME, '&'},   {"P_Asterisk", T_PUNCT_NAME, '*'},
    {"P_Plus", T_PUNCT_NAME, '+'},        {"P_LessThan", T_PUNCT_NAME, '<'},
    {"P_GreaterThan", T_PUNCT_NAME, '>'}, {"P_At", T_PUNCT_NAME, '@'},
    {"P_LeftBracket", T_PUNCT_NAME, '['}, {"P_RightBracket", T_PUNCT_NAME, ']'},
    {"P_Circumflex", T_PUNCT_NAME, '^'},  {"P_LeftTick", T_PUNCT_NAME, '`'},
    {"P_LeftBrace", T_PUNCT_NAME, '{'},   {"P_RightBrace", T_PUNCT_NAME, '}'},
    {"P_Bar", T_PUNCT_NAME, '|'},         {"P_Tilde", T_PUNCT_NAME, '~'},
    {"P_Or", T_PUNCT_NAME, -90},
};

// The numbers run from 0 to 71 without a gap, one per word, and it is the number, not the row's
// place, that goes into the symbol table. Rows can be moved freely, but renumbering one changes
// the form that a rule asks for. MasculineMorph, FeminineMorph and NeuterMorph differ in spelling
// from the noun features Masculine, Feminine and Neuter, which are separate entries in the same
// table.
constexpr Word kMorphForms[] = {
    {"Nominative", T_MORPH_FORM, 0},
    {"Plural", T_MORPH_FORM, 1},
    {"Singular", T_MORPH_FORM, 2},
    {"Possessive", T_MORPH_FORM, 3},
    {"Accusative", T_MORPH_FORM, 4},
    {"Dative", T_MORPH_FORM, 5},
    {"Genitive", T_MORPH_FORM, 6},
    {"NotDeclined", T_MORPH_FORM, 7},
    {"SubjectPro", T_MORPH_FORM, 8},
    {"ObjectPro", T_MORPH_FORM, 9},
    {"PossPro", T_MORPH_FORM, 10},
    {"ObjectPrepPro", T_MORPH_FORM, 11},
    {"DirectPro", T_MORPH_FORM, 12},
    {"ReflexivePro", T_MORPH_FORM, 13},
    {"FirstSingular", T_MORPH_FORM, 14},
    {"SecondSingular", T_MORPH_FORM, 15},
    {"ThirdSingular", T_MORPH_FORM, 16},
    {"FirstPlural", T_MORPH_FORM, 17},
    {"SecondPlural", T_MORPH_FORM, 18},
    {"ThirdPlural", T_MORPH_FORM, 19},
    {"PastPart", T_MORPH_FORM, 20},
    {"PresentPart", T_MORPH_FORM, 21},
    {"Gerund", T_MORPH_FORM, 22},
    {"Infinitive", T_MORPH_FORM, 23},
    {"Future", T_MORPH_FORM, 24},
    {"Conditional", T_MORPH_FORM, 25},
    {"Imperfect", T_MORPH_FORM, 26},
    {"Preterite", T_MORPH_FORM, 27},
    {"Present", T_MORPH_FORM, 28},
    {"Imperative", T_MORPH_FORM, 29},
    {"PresSubj", T_MORPH_FORM, 30},
    {"PastSubj", T_MORPH_FORM, 31},
    {"Subjunctive", T_MORPH_FORM, 32},
    {"Inflected", T_MORPH_FORM, 33},
    {"NoComparison", T_MORPH_FORM, 34},
    {"Comparative", T_MORPH_FORM, 35},
    {"Superlative", T_MORPH_FORM, 36},
    {"PluralAdj", T_MORPH_FORM, 37},
    {"MasculineMorph", T_MORPH_FORM, 38},
    {"FeminineMorph", T_MORPH_FORM, 39},
    {"Fraction", T_MORPH_FORM, 40},
    {"IndirectPro", T_MORPH_FORM, 41},
    {"PastTense", T_MORPH_FORM, 42},
    {"NeuterMorph", T_MORPH_FORM, 43},
    {"MasculineNominative", T_MORPH_FORM, 44},
    {"MasculineAccusative", T_MORPH_FORM, 45},
    {"MasculineDative", T_MORPH_FORM, 46},
    {"MasculineGenitive", T_MORPH_FORM, 47},
    {"FeminineNominative", T_MORPH_FORM, 48},
    {"FeminineAccusative", T_MORPH_FORM, 49},
    {"FeminineDative", T_MORPH_FORM, 50},
    {"FeminineGenitive", T_MORPH_FORM, 51},
    {"NeuterNominative", T_MORPH_FORM, 52},
    {"NeuterAccusative", T_MORPH_FORM, 53},
    {"NeuterDative", T_MORPH_FORM, 54},
    {"NeuterGenitive", T_MORPH_FORM, 55},
    {"PluralNominative", T_MORPH_FORM, 56},
    {"PluralAccusative", T_MORPH_FORM, 57},
    {"PluralDative", T_MORPH_FORM, 58},
    {"PluralGenitive", T_MORPH_FORM, 59},
    {"PluralParticiple", T_MORPH_FORM, 60},
    {"MasculineParticiple", T_MORPH_FORM, 61},
    {"FeminineParticiple", T_MORPH_FORM, 62},
    {"SingularParticiple", T_MORPH_FORM, 63},
    {"StrongMorph", T_MORPH_FORM, 64},
    {"WeakMorph", T_MORPH_FORM, 65},
    {"Pluperfect", T_MORPH_FORM, 66},
    {"FutureSubj", T_MORPH_FORM, 67},
    {"PersInfinitive", T_MORPH_FORM, 68},
    {"AdjFromPresPart", T_MORPH_FORM, 69},
    {"AdjFromPastPart", T_MORPH_FORM, 70},
    {"Diminutive", T_MORPH_FORM, 71},
};

// A word feature: its bit in the feature word of the part of speech that
// the group comment names.
struct Feature {
    const char* name;
    // Has exactly one bit set; the symbol table gets the position of that bit, not the mask.
    std::uint32_t mask;
};

// Takes 0 to 31. The unsigned 1 makes bit 31, used by Unit and FollowedByGerund, the plain mask
// 0x80000000. As kFeatures is constexpr, a number of 32 or more there fails to compile.
constexpr std::uint32_t Bit(int number) {
    return std::uint32_t{1} << number;
}

// Bits are reused from group to group: Animate, PProPlural and Reversible are all bit 0. The entry
// keeps only the bit number, so the part of speech has to be known from elsewhere when a feature
// is applied. TakesDative and ForceDative are two spellings of the same verb bit 5. Names must be
// unique over all groups, since they share one table.
constexpr Feature kFeatures[] = {
    // Noun (1).
    {"Animate", Bit(0)},
    {"Family", Bit(1)},
    {"Count", Bit(2)},
    {"Mass", Bit(3)},
    {"Collective", Bit(4)},
    {"Material", Bit(5)},
    {"Locative", Bit(6)},
    {"Masculine", Bit(11)},
    {"Feminine", Bit(12)},
    {"Neuter", Bit(13)},
    {"N_Human", Bit(14)},
    {"Month", Bit(16)},
    {"Day", Bit(17)},
    {"N_Time", Bit(18)},
    {"Occupation", Bit(19)},
    {"Proper", Bit(20)},
    {"City", Bit(21)},
    {"Country", Bit(22)},
    {"BothGenders", Bit(24)},
    {"N_Nationality", Bit(27)},
    {"Language", Bit(30)},
    {"Unit", Bit(31)},
    // Pronoun (2).
    {"Personal", Bit(5)},
    {"PronounHuman", Bit(6)},
    // PPro (14).
    {"PProPlural", Bit(0)},
    {"PProFirst", Bit(1)},
    {"PProSecond", Bit(2)},
    {"PProThird", Bit(3)},
    {"PProFeminine", Bit(5)},
    {"PProFamiliar", Bit(6)},
    {"PProMasculine", Bit(7)},
    // Verb (3).
    {"Reversible", Bit(0)},
    {"Impersonal", Bit(1)},
    {"NeedsThat", Bit(2)},
    {"NoReorder", Bit(4)},
    {"TakesDative", Bit(5)},
    {"ForceDative", Bit(5)},
    {"Separable", Bit(6)},
    {"Reflexive", Bit(7)},
    {"SecondAux", Bit(10)},
    {"ModalVerb", Bit(11)},
    {"Auxiliary", Bit(12)},
    {"Intransitive", Bit(13)},
    {"Linking", Bit(15)},
    {"TakesDO", Bit(16)},
    {"IDOUseTo", Bit(22)},
    {"IDOUseFor", Bit(23)},
    {"IDOUseOf", Bit(24)},
    {"IDONoDOReq", Bit(25)},
    {"IDONoPrepDelete", Bit(26)},
    {"TakesIDO", Bit(27)},
    {"FollowedByInfin", Bit(28)},
    {"PastIsPreterite", Bit(29)},
    {"PastIsImperfect", Bit(30)},
    {"FollowedByGerund", Bit(31)},
    // Adjective (4).
    {"Attr_Comparative", Bit(3)},
    {"Attr_Superlative", Bit(4)},
    {"BeforeNoun", Bit(7)},
    {"Adj_Nationality", Bit(10)},
    {"ToInfinitive", Bit(11)},
    {"ThatClause", Bit(12)},
    // Quantifier (20).
    {"Cardinal", Bit(0)},
    {"Ordinal", Bit(1)},
    // Title (19).
    {"Male", Bit(0)},
    {"Female", Bit(1)},
    // Adverb (5).
    {"Manner", Bit(0)},
    {"Denomial", Bit(2)},
    {"Sentence", Bit(3)},
    {"Time", Bit(4)},
    {"Continuous", Bit(5)},
    {"Preverbal", Bit(6)},
    {"LocativeAdv", Bit(7)},
    // Article (9).
    {"Definite", Bit(0)},
    {"Indefinite", Bit(1)},
    // Conjunction (7).
    {"Coordinate", Bit(0)},
    {"Subordinate", Bit(1)},
    {"Joining", Bit(2)},
    // Preposition (6).
    {"PrepDative", Bit(0)},
    {"PrepAccusative", Bit(1)},
    {"PrepGenitive", Bit(2)},
};

// Words of the grammar's codes that differ from the codes' printed names;
// null where the code has no word.
struct Renamed {
    std::int32_t code;
    // Null withholds the code from the rule language altogether; the printed name is then not
    // tried either.
    const char* word;
};

// Particle is already a verb-frame word with the token T_FRAME_SLOT, so the attribute goes by
// Particle2. The five null entries cannot be named in a rule.
constexpr Renamed kRenamedAttributes[] = {
    {kAttrParticle, "Particle2"},   {kAttrHuman, "HumanFlag"}, {kAttrSupplementId, nullptr},
    {kAttrParenthetical, nullptr},  {kAttrQuoteMark, nullptr}, {kAttrFormatData, nullptr},
    {kAttrPrecedingWords, nullptr},
};

// The root and kNodeReserve6 get no word, although both may have a printed name; the other three
// are entered under the spelling given here.
constexpr Renamed kRenamedNodeTypes[] = {
    {kNodeRoot, nullptr},        {kNodeReserve6, nullptr}, {kNodeParticle, "ParticleNode"},
    {kNodeString, "StringNode"}, {kNodeAux, "AuxNode"},
};

// Imperative, Subjunctive, Comparative and Superlative without a prefix are words of kMorphForms
// with another token. The prefixed spellings let a rule name the value and the form separately.
constexpr Renamed kRenamedValues[] = {
    {kValueImperative, "MOOD_Imperative"},   {kValueIndicative, "MOOD_Indicative"},
    {kValueSubjunctive, "MOOD_Subjunctive"}, {kValueComparative, "SX_Comparative"},
    {kValueSuperlative, "SX_Superlative"},
};

// The word for `code`: its entry in `renamed`, else its printed name. False
// when the code has no word (a printed name equal to `unnamed` counts as
// none).
bool WordFor(std::int32_t code, CDynString (*printed)(std::int32_t),
             std::span<const Renamed> renamed, const CDynString& unnamed, CDynString& word) {
    // Renamed entries come before the printed names, and the first entry for a code decides. With
    // kRenamedAttributes, kAttrParticle gives "Particle2" and true, while kAttrQuoteMark gives an
    // empty word and false.
    for (const Renamed& entry : renamed) {
        if (entry.code == code) {
            word = entry.word != nullptr ? CDynString(entry.word) : CDynString();
            return entry.word != nullptr;
        }
    }
    word = printed(code);
    // On false, `word` holds the placeholder text, so a caller must look at the result before
    // using it.
    return !(word == unnamed);
}

// Compares whole spellings, case included, because a string_view compared with a C string goes by
// its characters and not by the pointer.
bool IsFirstWord(const char* name) {
    for (const std::string_view first : kFirstWords) {
        if (first == name) {
            return true;
        }
    }
    return false;
}

// The number is wrapped as a semantic value, so that the parser receives it together with the
// token.
void Enter(CRuleSymbolTable& table, const Word& word) {
    table.Insert(word.name, word.token, CRuleSemValue(word.code));
}

// The rows of `words` but the first words, which are entered before.
void EnterRows(CRuleSymbolTable& table, std::span<const Word> words) {
    for (const Word& word : words) {
        // Entering a first word again here would take it back from a part-of-speech text that had
        // claimed it. The check applies to every table passed in, but the first pass searches only
        // the keyword, verb-frame and fixed part-of-speech tables: a first word placed in another
        // table would never be entered.
        if (!IsFirstWord(word.name)) {
            Enter(table, word);
        }
    }
}

// Every code from `lowest` to `highest` that has a word, with the token
// that `token` gives for the code.
void EnterCodes(CRuleSymbolTable& table, std::int32_t lowest, std::int32_t highest,
                std::int32_t (*token)(std::int32_t), CDynString (*printed)(std::int32_t),
                std::span<const Renamed> renamed, const CDynString& unnamed) {
    CDynString word;
    // Both ends are included, so a caller that has a count passes the count less one.
    for (std::int32_t code = lowest; code <= highest; ++code) {
        if (WordFor(code, printed, renamed, unnamed, word)) {
            // The token is asked for code by code, since attributes fall into two token classes;
            // the semantic value is the code itself, also for a renamed word.
            table.Insert(word, token(code), CRuleSemValue(code));
        }
    }
}

// The attributes that hold another node of the tree are a class of their
// own.
std::int32_t AttributeToken(std::int32_t number) {
    // Only the token differs between the two classes; the semantic value is the attribute number
    // in both.
    return IsNodeRefAttribute(number) ? T_NODE_REF_ATTRIBUTE : T_ATTRIBUTE;
}

// The code is ignored; the parameter is there to fit the function pointer that EnterCodes takes.
std::int32_t ConstantToken(std::int32_t) {
    return T_CONSTANT;
}

std::int32_t NodeTypeToken(std::int32_t) {
    return T_NODE_TYPE_NAME;
}

// Each part of speech has a pair of texts, and both are entered with the same token and code, so a
// rule may use either. Where the two are equal, the second entry repeats the first and changes
// nothing.
void EnterPartOfSpeechTexts(CRuleSymbolTable& table) {
    for (std::int32_t code = kPosUnknown; code <= kPosQuantifier; ++code) {
        const CStringPair texts = PartOfSpeechNames(code, kRuleWordMessageGroup);
        table.Insert(texts.GetFirst(), T_PART_OF_SPEECH, CRuleSemValue(code));
        table.Insert(texts.GetSecond(), T_PART_OF_SPEECH, CRuleSemValue(code));
    }
}

} // namespace

// Has no guard of its own and fills whatever table it is given. The order of the steps is part of
// the result, as it decides which meaning a word has when two sources spell it alike.
void RegisterRuleVocabulary(CRuleSymbolTable& table) {
    // The keyword tables hold the first words too; they are entered here,
    // and passed over below.
    const std::span<const Word> wordTables[] = {kKeywords, kVerbFrameWords,
                                                kFixedPartOfSpeechWords};
    // Each first word is looked up in the three tables, so its token and code are written down in
    // one place only. A name in kFirstWords that none of them holds would be passed over silently.
    for (const std::string_view first : kFirstWords) {
        for (const std::span<const Word> words : wordTables) {
            for (const Word& word : words) {
                if (first == word.name) {
                    Enter(table, word);
                }
            }
        }
    }

    // Must stand between the two passes: a text equal to "Obj", for instance, replaces the
    // verb-frame word entered above, while a text equal to "Node" gives way to the keyword entered
    // below.
    EnterPartOfSpeechTexts(table);

    // The only row of kFixedPartOfSpeechWords is a first word, so this pass adds nothing from that
    // table.
    for (const std::span<const Word> words : wordTables) {
        EnterRows(table, words);
    }
    EnterRows(table, kIntrinsics);
    EnterRows(table, kGlobals);
    // Attributes without a printed name are recognised by the empty string and get no word.
    EnterCodes(table, 0, kNodeAttributeCount - 1, AttributeToken, AttributeName, kRenamedAttributes,
               CDynString());
    EnterRows(table, kStageNames);
    // The value for "none" is entered by a call of its own, as a range of one code with no renamed
    // words. Attribute values share T_CONSTANT with the stage names above, so a rule receives just
    // a number from either.
    EnterCodes(table, kValueNone, kValueNone, ConstantToken, AttrValueName, {}, CDynString());
    EnterCodes(table, kValueTnsPresent, kValueTnsAdjFromPastPart, ConstantToken, AttrValueName,
               kRenamedValues, CDynString());
    // The name printed for -1, which is no node type, serves as the sample of an unnamed code: a
    // type in the range that prints the same text is left out.
    EnterCodes(table, kNodeWord, kNodeIntensifierBar, NodeTypeToken, NodeTypeName,
               kRenamedNodeTypes, NodeTypeName(-1));
    EnterRows(table, kPunctuation);
    EnterRows(table, kMorphForms);
    for (const Feature& feature : kFeatures) {
        // Turns the mask back into its bit number: Masculine is Bit(11), or 0x800, and is entered
        // with 11.
        table.Insert(feature.name, T_FEATURE, CRuleSemValue(LowestBitIndex(feature.mask)));
    }
}

void RegisterRuleSymbols() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work and never reset, so later calls return at once. If the shared table were
    // emptied afterwards, calling this again would not refill it; RegisterRuleVocabulary would.
    registered = true;
    RegisterRuleVocabulary(RuleSymbolTable());
}
