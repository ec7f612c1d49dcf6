/*
 * Turns the numeric codes of the grammar into the names that are printed for them. Three constant
 * tables pair codes with names, one for node types, one for attributes and one for attribute
 * values, and FindName searches them for the public functions, which differ in the table and in
 * the text for an unnamed code. The intrinsic procedures have one name and need no table. Nothing
 * here changes after start-up, so the functions depend on their argument alone.
 */
#include "rulelang/vocabulary/grammar_codes.h"

#include <cstdint>
#include <iterator>
#include <span>

namespace {

// One row of a name table. The rows are found by comparing `code`, not by position, so gaps in the
// numbering need no filler rows and the order of the rows does not affect the result as long as no
// code appears twice.
struct CodeName {
    // Held as a plain 32-bit integer so that one row type serves the node, attribute and value
    // enumerations alike.
    std::int32_t code;
    // Points to a string literal, which lives as long as the program; nobody owns or frees it.
    const char* name;
};

// Printed names differ from the rule-language words in a few places
// (attribute 19 prints "Particle", the rule word is "Particle2"); these
// tables hold the printed ones.

constexpr CodeName kNodeTypeNames[] = {
    {kNodeWord, "WordNode"},
    {kNodePunct, "PunctNode"},
    {kNodeStart, "Start"},
    {kNodeEnd, "End"},
    {kNodeRoot, "Root"},
    {kNodeNounPhrase, "NounPhrase"},
    {kNodeDeterminer, "Determiner"},
    {kNodeNounBar, "NounBar"},
    {kNodeNounTheta, "NounTheta"},
    {kNodeAdjectivePhrase, "AdjectivePhrase"},
    {kNodeAdjectiveBar, "AdjectiveBar"},
    {kNodeDeterminerBar, "DeterminerBar"},
    {kNodeStatement, "Statement"},
    {kNodeVerbBar, "VerbBar"},
    {kNodeVerbPhrase, "VerbPhrase"},
    {kNodeObject, "Object"},
    {kNodeSubject, "Subject"},
    {kNodeDirectObject, "DirectObject"},
    {kNodeIndirectObject, "IndirectObject"},
    {kNodePrepositionPhrase, "PrepositionPhrase"},
    {kNodeAdverbPhrase, "AdverbPhrase"},
    {kNodeCardinalTheta, "CardinalTheta"},
    {kNodeRelativeBar, "RelativeBar"},
    {kNodePredicateNominative, "PredicateNominative"},
    {kNodePredicateAdjective, "PredicateAdjective"},
    {kNodeRelativeClause, "RelativeClause"},
    {kNodeSubordinateClause, "SubordinateClause"},
    {kNodeVerbPrepPhrase, "VerbPrepPhrase"},
    {kNodeEmbeddedClause, "EmbeddedClause"},
    {kNodeStatementAdverb, "StatementAdverb"},
    {kNodeComparativeAdjective, "ComparativeAdjective"},
    {kNodeComparativeAdverb, "ComparativeAdverb"},
    {kNodeComparativeNoun, "ComparativeNoun"},
    {kNodeEquativeAdjective, "EquativeAdjective"},
    {kNodeEquativeAdverb, "EquativeAdverb"},
    {kNodeEquativeNoun, "EquativeNoun"},
    {kNodeNounComplex, "NounComplex"},
    {kNodeReserve1, "Reserve1"},
    {kNodeReserve2, "Reserve2"},
    {kNodeReserve3, "Reserve3"},
    {kNodeReserve4, "Reserve4"},
    {kNodeReserve5, "Reserve5"},
    {kNodeReserve6, "Reserve6"},
    {kNodeReserve7, "Reserve7"},
    {kNodeReserve8, "Reserve8"},
    {kNodeReserve9, "Reserve9"},
    {kNodeParticle, "Particle"},
    {kNodeDeterminerPhrase, "DeterminerPhrase"},
    {kNodeQuantifierPhrase, "QuantifierPhrase"},
    {kNodeQuantifierBar, "QuantifierBar"},
    {kNodeGerundPhrase, "GerundPhrase"},
    {kNodeParticiplePhrase, "ParticiplePhrase"},
    {kNodeInfinitivePhrase, "InfinitivePhrase"},
    {kNodeAdverbGroup, "AdverbGroup"},
    {kNodePrepositionBar, "PrepositionBar"},
    {kNodeSubordinateBar, "SubordinateBar"},
    {kNodeInterrogativeBar, "InterrogativeBar"},
    {kNodeIntensifierBar, "IntensifierBar"},
};

// The numbers 25 to 27 have no row, so they print as the empty text. Names are unique within a
// table but not across tables: "Particle" is attribute 19 here and node type 141 above, and
// "Human" is attribute 46 here and value 1070 below. A printed name therefore identifies a code
// only together with its family.
constexpr CodeName kAttributeNames[] = {
    {kAttrWord, "Word"},
    {kAttrTargetWord, "TargetWord"},
    {kAttrTense, "Tense"},
    {kAttrNumber, "Number"},
    {kAttrMood, "Mood"},
    {kAttrPerfect, "Perfect"},
    {kAttrNegative, "Negative"},
    {kAttrHidden, "Hidden"},
    {kAttrVoice, "Voice"},
    {kAttrMorphologyDone, "MorphologyDone"},
    {kAttrCapitalized, "Capitalized"},
    {kAttrAllCaps, "AllCaps"},
    {kAttrComparison, "Comparison"},
    {kAttrPerson, "Person"},
    {kAttrIsPossessive, "IsPossessive"},
    {kAttrStrength, "Strength"},
    {kAttrModal, "Modal"},
    {kAttrProgressive, "Progressive"},
    {kAttrQuestion, "Question"},
    {kAttrParticle, "Particle"},
    {kAttrAux, "Aux"},
    {kAttrAux2, "Aux2"},
    {kAttrAux3, "Aux3"},
    {kAttrCase, "Case"},
    {kAttrGender, "Gender"},
    {kAttrVerbSubject, "VerbSubject"},
    {kAttrAgreeWith, "AgreeWith"},
    {kAttrIDOPron, "IDOPron"},
    {kAttrDOPron, "DOPron"},
    {kAttrObjectType, "ObjectType"},
    {kAttrObjectPrep, "ObjectPrep"},
    {kAttrCWFirstSingular, "CWFirstSingular"},
    {kAttrCWFirstPlural, "CWFirstPlural"},
    {kAttrCWSecondSingular, "CWSecondSingular"},
    {kAttrCWSecondPlural, "CWSecondPlural"},
    {kAttrCWThirdSingular, "CWThirdSingular"},
    {kAttrCWThirdPlural, "CWThirdPlural"},
    {kAttrTrailingWords, "TrailingWords"},
    {kAttrVerbOrder, "VerbOrder"},
    {kAttrExistential, "Existential"},
    {kAttrNegationForm, "NegationForm"},
    {kAttrSpecialPronoun, "SpecialPronoun"},
    {kAttrSupplementId, "SupplementId"},
    {kAttrHuman, "Human"},
    {kAttrAntecedentPerson, "AntecedentPerson"},
    {kAttrAntecedentNumber, "AntecedentNumber"},
    {kAttrAntecedentGender, "AntecedentGender"},
    {kAttrAntecedentHuman, "AntecedentHuman"},
    {kAttrPreventLexical, "PreventLexical"},
    {kAttrModal2, "Modal2"},
    {kAttrParenthetical, "Parenthetical"},
    {kAttrQuoteMark, "QuoteMark"},
    {kAttrFormatData, "FormatData"},
    {kAttrVerbReflexive, "VerbReflexive"},
    {kAttrPrecedingWords, "PrecedingWords"},
    {kAttrPartitive, "Partitive"},
    {kAttrAddressFamiliar, "AddressFamiliar"},
    {kAttrUnknownWord, "UnknownWord"},
    {kAttrLiteralWord, "LiteralWord"},
    {kAttrSynthOrdinal, "SynthOrdinal"},
    {kAttrSynthHour, "SynthHour"},
    {kAttrIsFromCompound, "IsFromCompound"},
    {kAttrFromContraction, "FromContraction"},
    {kAttrIsFromPhrase, "IsFromPhrase"},
};

// The row for 0 makes an unset value print as "None", which keeps it apart from a code without a
// name, printed as the empty text. The numbers 1005 and 1061 have no row and fall into that second
// group, as does a small plain number such as 5.
constexpr CodeName kAttrValueNames[] = {
    {kValueNone, "None"},
    {kValueTnsPresent, "TNS_Present"},
    {kValueTnsInfinitive, "TNS_Infinitive"},
    {kValueTnsPastTense, "TNS_PastTense"},
    {kValueTnsPreterite, "TNS_Preterite"},
    {kValueTnsImperfect, "TNS_Imperfect"},
    {kValueImperative, "Imperative"},
    {kValueIndicative, "Indicative"},
    {kValueTrue, "True"},
    {kValueFalse, "False"},
    {kValueActiveVoice, "ActiveVoice"},
    {kValuePassiveVoice, "PassiveVoice"},
    {kValueTruePassiveVoice, "TruePassiveVoice"},
    {kValueComparative, "Comparative"},
    {kValueSuperlative, "Superlative"},
    {kValueNumSingular, "NUM_Singular"},
    {kValueNumPlural, "NUM_Plural"},
    {kValueWeak, "Weak"},
    {kValueMixed, "Mixed"},
    {kValueStrong, "Strong"},
    {kValueModalBe, "Modal_Be"},
    {kValueModalHave, "Modal_Have"},
    {kValueModalWill, "Modal_Will"},
    {kValueModalWould, "Modal_Would"},
    {kValueModalShould, "Modal_Should"},
    {kValueModalMight, "Modal_Might"},
    {kValueModalMay, "Modal_May"},
    {kValueModalCan, "Modal_Can"},
    {kValueModalCould, "Modal_Could"},
    {kValueModalDo, "Modal_Do"},
    {kValueModalMust, "Modal_Must"},
    {kValueModalUsedTo, "Modal_UsedTo"},
    {kValueModalTo, "Modal_To"},
    {kValueModalWollen, "Modal_Wollen"},
    {kValueCaseNominative, "CASE_Nominative"},
    {kValueCaseAccusative, "CASE_Accusative"},
    {kValueCaseDative, "CASE_Dative"},
    {kValueCaseGenitive, "CASE_Genitive"},
    {kValueCaseUndeclined, "CASE_Undeclined"},
    {kValueCaseFifthForm, "CASE_FifthForm"},
    {kValueCaseReflexive, "CASE_Reflexive"},
    {kValueCaseObjOfPrep, "CASE_ObjOfPrep"},
    {kValueGenFeminine, "GEN_Feminine"},
    {kValueGenMasculine, "GEN_Masculine"},
    {kValueGenNeuter, "GEN_Neuter"},
    {kValueTnsFuture, "TNS_Future"},
    {kValueTnsConditional, "TNS_Conditional"},
    {kValueFirstPerson, "FirstPerson"},
    {kValueSecondPerson, "SecondPerson"},
    {kValueThirdPerson, "ThirdPerson"},
    {kValueSubjunctive, "Subjunctive"},
    {kValueSxDirect, "SX_Direct"},
    {kValueSxIndirect, "SX_Indirect"},
    {kValueSxBenefactive, "SX_Benefactive"},
    {kValueSxAgent, "SX_Agent"},
    {kValueSxPatient, "SX_Patient"},
    {kValueSxDative, "SX_Dative"},
    {kValueSxInstument, "SX_Instument"},
    {kValueSxLocative, "SX_Locative"},
    {kValueSxAssociative, "SX_Associative"},
    {kValueTnsGerund, "TNS_Gerund"},
    {kValueTnsPastParticiple, "TNS_PastParticiple"},
    {kValueVerbFirst, "VerbFirst"},
    {kValueVerbSecond, "VerbSecond"},
    {kValueVerbLast, "VerbLast"},
    {kValueSxFormal, "SX_Formal"},
    {kValueSxFamiliar, "SX_Familiar"},
    {kValueSxFormalPlural, "SX_FormalPlural"},
    {kValueSxFamiliarPlural, "SX_FamiliarPlural"},
    {kValueHuman, "Human"},
    {kValueNonHuman, "NonHuman"},
    {kValueSxComparativeLess, "SX_ComparativeLess"},
    {kValueSxSuperlativeLeast, "SX_SuperlativeLeast"},
    {kValueSxComparativeEqual, "SX_ComparativeEqual"},
    {kValueSxSubject, "SX_Subject"},
    {kValueSxPredicateNominative, "SX_PredicateNominative"},
    {kValueSxPredicateAdjective, "SX_PredicateAdjective"},
    {kValueSxTime, "SX_Time"},
    {kValueSxParticle, "SX_Particle"},
    {kValueSxInfinitiveComplement, "SX_InfinitiveComplement"},
    {kValueSxParticipleComplement, "SX_ParticipleComplement"},
    {kValueSxBaseComplement, "SX_BaseComplement"},
    {kValueSxCausative, "SX_Causative"},
    {kValueModalGoingTo, "Modal_GoingTo"},
    {kValueTemporaryPassive, "TemporaryPassive"},
    {kValueNonReversiblePassive, "NonReversiblePassive"},
    {kValueDirectAudience, "DirectAudience"},
    {kValueIndirectAudience, "IndirectAudience"},
    {kValueTnsPluperfect, "TNS_Pluperfect"},
    {kValueTnsFutureSubj, "TNS_FutureSubj"},
    {kValueTnsPersInfinitive, "TNS_PersInfinitive"},
    {kValueSxInformalSingular, "SX_InformalSingular"},
    {kValueSxInformalPlural, "SX_InformalPlural"},
    {kValueSxFormalMasculineSingular, "SX_FormalMasculineSingular"},
    {kValueSxFormalMasculinePlural, "SX_FormalMasculinePlural"},
    {kValueSxFormalFeminineSingular, "SX_FormalFeminineSingular"},
    {kValueSxFormalFemininePlural, "SX_FormalFemininePlural"},
    {kValueTnsAdjFromPresPart, "TNS_AdjFromPresPart"},
    {kValueTnsAdjFromPastPart, "TNS_AdjFromPastPart"},
};

// 58 node types, 64 named attributes, "None" and 98 named values.
static_assert(std::size(kNodeTypeNames) == 58);
// The 67 numbers from 0 to 66 less the unused 25, 26 and 27 leave 64 rows.
static_assert(std::size(kAttributeNames) == 64);
// The range 1000 to 1099 spans 100 numbers; without 1005 and 1061 that is 98, and the row for 0
// makes 99. These checks count rows only: they stop the build when a row is lost or added without
// adjusting the number, but a name paired with the wrong code passes, so compare a new row with
// its enumerator by hand.
static_assert(std::size(kAttrValueNames) == 99);

// Searches the table from the front and returns the name of the first row with this code, or
// `fallback` when there is none. The result is a borrowed pointer, either to a literal of the
// table or to the caller's own fallback text; the public functions turn it into a CDynString on
// return. The longest table has 99 rows, so a miss costs at most 99 comparisons.
const char* FindName(std::span<const CodeName> table, std::int32_t code, const char* fallback) {
    for (const CodeName& entry : table) {
        if (entry.code == code) {
            return entry.name;
        }
    }
    // Reached for unused numbers, for codes deliberately left out of a table and for numbers
    // outside the family, negative ones included.
    return fallback;
}

} // namespace

// The one family whose default is a visible word. The types 56 and 57 are valid but have no row,
// so they print "Unknown" just like the unused 51 and 143; the text alone does not show that a
// code is invalid.
CDynString NodeTypeName(std::int32_t code) {
    return FindName(kNodeTypeNames, code, "Unknown");
}

// An empty result means that the number has no name: 19 gives "Particle", while 26 and 67 give the
// empty text.
CDynString AttributeName(std::int32_t number) {
    return FindName(kAttributeNames, number, "");
}

// Tests a range rather than four separate values, so it relies on the numbers 28, 29, 30 and 31
// staying contiguous, with kAttrVerbSubject lowest and kAttrDOPron highest.
bool IsNodeRefAttribute(std::int32_t number) {
    // As unsigned, -1 becomes 4294967295 and fails the upper bound.
    const auto unsigned_number = static_cast<std::uint32_t>(number);
    return unsigned_number >= static_cast<std::uint32_t>(kAttrVerbSubject) &&
           unsigned_number <= static_cast<std::uint32_t>(kAttrDOPron);
}

// Covers named codes only. The number of a referenced node, as held by the attributes 28 to 31, is
// not such a code, so ask IsNodeRefAttribute before printing an attribute's value through this
// function.
CDynString AttrValueName(std::int32_t code) {
    return FindName(kAttrValueNames, code, "");
}

// A direct comparison does for a single name; 301 or any other number gives the empty text.
CDynString IntrinsicName(std::int32_t code) {
    return code == kIntrinsicInflectWord ? "InflectWord" : "";
}
