#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The fixed numbers of the grammar: parse-node types, node attributes,
// attribute values and intrinsic procedures. Compiled rule programs, parse
// trees and their text form store these numbers, so none of them may change.
// A code without a name is still a valid stored value; it only prints as the
// default text of its family.

// Parse-node types. 51 and 143 are unused; 56 and 57 have no printed name.
enum NodeType : std::int32_t {
    kNodeWord = 50,
    kNodePunct = 52,
    kNodeStart = 53,
    kNodeEnd = 54,
    kNodeRoot = 55,
    kNodeString = 56,
    kNodeAux = 57,

    kNodeNounPhrase = 100,
    kNodeDeterminer = 101,
    kNodeNounBar = 102,
    kNodeNounTheta = 103,
    kNodeAdjectivePhrase = 104,
    kNodeAdjectiveBar = 105,
    kNodeDeterminerBar = 106,
    kNodeStatement = 107,
    kNodeVerbBar = 108,
    kNodeVerbPhrase = 109,
    kNodeObject = 110,
    kNodeSubject = 111,
    kNodeDirectObject = 112,
    kNodeIndirectObject = 113,
    kNodePrepositionPhrase = 114,
    kNodeAdverbPhrase = 115,
    kNodeCardinalTheta = 116,
    kNodeRelativeBar = 117,
    kNodePredicateNominative = 118,
    kNodePredicateAdjective = 119,
    kNodeRelativeClause = 120,
    kNodeSubordinateClause = 121,
    kNodeVerbPrepPhrase = 122,
    kNodeEmbeddedClause = 123,
    kNodeStatementAdverb = 124,
    kNodeComparativeAdjective = 125,
    kNodeComparativeAdverb = 126,
    kNodeComparativeNoun = 127,
    kNodeEquativeAdjective = 128,
    kNodeEquativeAdverb = 129,
    kNodeEquativeNoun = 130,
    kNodeNounComplex = 131,

    kNodeReserve1 = 132,
    kNodeReserve2 = 133,
    kNodeReserve3 = 134,
    kNodeReserve4 = 135,
    kNodeReserve5 = 136,
    kNodeReserve6 = 137,
    kNodeReserve7 = 138,
    kNodeReserve8 = 139,
    kNodeReserve9 = 140,

    kNodeParticle = 141,
    kNodeDeterminerPhrase = 142,
    kNodeQuantifierPhrase = 144,
    kNodeQuantifierBar = 145,
    kNodeGerundPhrase = 146,
    kNodeParticiplePhrase = 147,
    kNodeInfinitivePhrase = 148,
    kNodeAdverbGroup = 149,
    kNodePrepositionBar = 150,
    kNodeSubordinateBar = 151,
    kNodeInterrogativeBar = 152,
    kNodeIntensifierBar = 153,
};

// Node attributes, 0 to 66. 25 to 27 are unused. 28 to 31 hold a reference to
// another node of the same tree instead of a value.
enum NodeAttribute : std::int32_t {
    kAttrWord = 0,
    kAttrTargetWord = 1,
    kAttrTense = 2,
    kAttrNumber = 3,
    kAttrMood = 4,
    kAttrPerfect = 5,
    kAttrNegative = 6,
    kAttrHidden = 7,
    kAttrVoice = 8,
    kAttrMorphologyDone = 9,
    kAttrCapitalized = 10,
    kAttrAllCaps = 11,
    kAttrComparison = 12,
    kAttrPerson = 13,
    kAttrIsPossessive = 14,
    kAttrStrength = 15,
    kAttrModal = 16,
    kAttrProgressive = 17,
    kAttrQuestion = 18,
    kAttrParticle = 19,
    kAttrAux = 20,
    kAttrAux2 = 21,
    kAttrAux3 = 22,
    kAttrCase = 23,
    kAttrGender = 24,
    kAttrVerbSubject = 28,
    kAttrAgreeWith = 29,
    kAttrIDOPron = 30,
    kAttrDOPron = 31,
    kAttrObjectType = 32,
    kAttrObjectPrep = 33,
    kAttrCWFirstSingular = 34,
    kAttrCWFirstPlural = 35,
    kAttrCWSecondSingular = 36,
    kAttrCWSecondPlural = 37,
    kAttrCWThirdSingular = 38,
    kAttrCWThirdPlural = 39,
    kAttrTrailingWords = 40,
    kAttrVerbOrder = 41,
    kAttrExistential = 42,
    kAttrNegationForm = 43,
    kAttrSpecialPronoun = 44,
    kAttrSupplementId = 45,
    kAttrHuman = 46,
    kAttrAntecedentPerson = 47,
    kAttrAntecedentNumber = 48,
    kAttrAntecedentGender = 49,
    kAttrAntecedentHuman = 50,
    kAttrPreventLexical = 51,
    kAttrModal2 = 52,
    kAttrParenthetical = 53,
    kAttrQuoteMark = 54,
    kAttrFormatData = 55,
    kAttrVerbReflexive = 56,
    kAttrPrecedingWords = 57,
    kAttrPartitive = 58,
    kAttrAddressFamiliar = 59,
    kAttrUnknownWord = 60,
    kAttrLiteralWord = 61,
    kAttrSynthOrdinal = 62,
    kAttrSynthHour = 63,
    kAttrIsFromCompound = 64,
    kAttrFromContraction = 65,
    kAttrIsFromPhrase = 66,
};

// The number of node attributes (0 to 66).
constexpr std::int32_t kNodeAttributeCount = 67;

// Attribute values: 0 and the named values 1000 to 1099. 1005 and 1061 are
// unused.
enum AttrValueCode : std::int32_t {
    kValueNone = 0,

    kValueTnsPresent = 1000,
    kValueTnsInfinitive = 1001,
    kValueTnsPastTense = 1002,
    kValueTnsPreterite = 1003,
    kValueTnsImperfect = 1004,
    kValueImperative = 1006,
    kValueIndicative = 1007,
    kValueTrue = 1008,
    kValueFalse = 1009,
    kValueActiveVoice = 1010,
    kValuePassiveVoice = 1011,
    kValueTruePassiveVoice = 1012,
    kValueComparative = 1013,
    kValueSuperlative = 1014,
    kValueNumSingular = 1015,
    kValueNumPlural = 1016,
    kValueWeak = 1017,
    kValueMixed = 1018,
    kValueStrong = 1019,
    kValueModalBe = 1020,
    kValueModalHave = 1021,
    kValueModalWill = 1022,
    kValueModalWould = 1023,
    kValueModalShould = 1024,
    kValueModalMight = 1025,
    kValueModalMay = 1026,
    kValueModalCan = 1027,
    kValueModalCould = 1028,
    kValueModalDo = 1029,
    kValueModalMust = 1030,
    kValueModalUsedTo = 1031,
    kValueModalTo = 1032,
    kValueModalWollen = 1033,
    kValueCaseNominative = 1034,
    kValueCaseAccusative = 1035,
    kValueCaseDative = 1036,
    kValueCaseGenitive = 1037,
    kValueCaseUndeclined = 1038,
    kValueCaseFifthForm = 1039,
    kValueCaseReflexive = 1040,
    kValueCaseObjOfPrep = 1041,
    kValueGenFeminine = 1042,
    kValueGenMasculine = 1043,
    kValueGenNeuter = 1044,
    kValueTnsFuture = 1045,
    kValueTnsConditional = 1046,
    kValueFirstPerson = 1047,
    kValueSecondPerson = 1048,
    kValueThirdPerson = 1049,
    kValueSubjunctive = 1050,
    kValueSxDirect = 1051,
    kValueSxIndirect = 1052,
    kValueSxBenefactive = 1053,
    kValueSxAgent = 1054,
    kValueSxPatient = 1055,
    kValueSxDative = 1056,
    kValueSxInstument = 1057,
    kValueSxLocative = 1058,
    kValueSxAssociative = 1059,
    kValueTnsGerund = 1060,
    kValueTnsPastParticiple = 1062,
    kValueVerbFirst = 1063,
    kValueVerbSecond = 1064,
    kValueVerbLast = 1065,
    kValueSxFormal = 1066,
    kValueSxFamiliar = 1067,
    kValueSxFormalPlural = 1068,
    kValueSxFamiliarPlural = 1069,
    kValueHuman = 1070,
    kValueNonHuman = 1071,
    kValueSxComparativeLess = 1072,
    kValueSxSuperlativeLeast = 1073,
    kValueSxComparativeEqual = 1074,
    kValueSxSubject = 1075,
    kValueSxPredicateNominative = 1076,
    kValueSxPredicateAdjective = 1077,
    kValueSxTime = 1078,
    kValueSxParticle = 1079,
    kValueSxInfinitiveComplement = 1080,
    kValueSxParticipleComplement = 1081,
    kValueSxBaseComplement = 1082,
    kValueSxCausative = 1083,
    kValueModalGoingTo = 1084,
    kValueTemporaryPassive = 1085,
    kValueNonReversiblePassive = 1086,
    kValueDirectAudience = 1087,
    kValueIndirectAudience = 1088,
    kValueTnsPluperfect = 1089,
    kValueTnsFutureSubj = 1090,
    kValueTnsPersInfinitive = 1091,
    kValueSxInformalSingular = 1092,
    kValueSxInformalPlural = 1093,
    kValueSxFormalMasculineSingular = 1094,
    kValueSxFormalMasculinePlural = 1095,
    kValueSxFormalFeminineSingular = 1096,
    kValueSxFormalFemininePlural = 1097,
    kValueTnsAdjFromPresPart = 1098,
    kValueTnsAdjFromPastPart = 1099,
};

// Intrinsic procedures are numbered from 300; only the first has a printed
// name.
enum IntrinsicCode : std::int32_t {
    kIntrinsicInflectWord = 300,
};

// The printed names of the codes, as listings, the rule debugger and the
// parse tree's text form show them. None of them fails; every range test
// takes the code as unsigned, so a negative code gets the family's default.

// The node type's name, or "Unknown".
CDynString NodeTypeName(std::int32_t code);

// The attribute's name, or the empty text.
CDynString AttributeName(std::int32_t number);

// True exactly for the attributes 28 to 31, whose value is a reference to
// another node rather than a value.
bool IsNodeRefAttribute(std::int32_t number);

// "None" for 0, the value's name for a named code, otherwise the empty text.
CDynString AttrValueName(std::int32_t code);

// "InflectWord" for 300, otherwise the empty text.
CDynString IntrinsicName(std::int32_t code);
