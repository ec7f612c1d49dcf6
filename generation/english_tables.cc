#include <array>

#include "generation/english_generator.h"
#include "generation/romance_auxiliary.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The classes are those of the English tables; the verb group takes only
// those of "be", "have" and "do", and leaves every other auxiliary as it
// stands.
constexpr RomanceAuxiliary kAuxiliaries[] = {
    {kValueModalBe, "be", 32},          {kValueModalHave, "have", 43},
    {kValueModalWill, "will", 255},     {kValueModalWould, "would", 255},
    {kValueModalShould, "should", 255}, {kValueModalMight, "might", 30},
    {kValueModalMay, "may", 255},       {kValueModalCan, "can", 255},
    {kValueModalCould, "could", 156},   {kValueModalDo, "do", 17},
    {kValueModalMust, "must", 255},     {kValueModalUsedTo, "used to", 15},
    {kValueModalTo, "to", 255},         {kValueModalWollen, "want to", 1},
    {kValueModalGoingTo, "going", 255},
};

struct Contraction {
    const char* full;
    const char* contracted;
};

constexpr Contraction kContractions[] = {
    {"do not", "don't"},
    {"will not", "won't"},
    {"does not", "doesn't"},
    {"did not", "didn't"},
};

// By person-number: first, second and third person singular, then plural.
constexpr std::array<const char*, 7> kPresentOfBe = {"", "am", "are", "is", "are", "are", "are"};

} // namespace

CDynString CEnglishGenerator::AuxiliaryVerbText(std::int32_t modal) {
    return AuxiliaryInfinitive(kAuxiliaries, modal);
}

std::uint8_t CEnglishGenerator::AuxiliaryInflectionClass(std::int32_t modal) {
    return AuxiliaryClass(kAuxiliaries, modal);
}

CDynString CEnglishGenerator::ContractNegative(const CDynString& text) {
    for (const Contraction& contraction : kContractions) {
        if (text == CDynString(contraction.full)) {
            return CDynString(contraction.contracted);
        }
    }
    return text;
}

CDynString CEnglishGenerator::PresentOfBe(std::uint8_t person) {
    return person < kPresentOfBe.size() ? CDynString(kPresentOfBe[person]) : CDynString();
}

CDynString CEnglishGenerator::PastOfBe(std::uint8_t person) {
    return CDynString(person == 1 || person == 3 ? "was" : "were");
}
