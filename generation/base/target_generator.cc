/*
 * Implements the base generator: allocation from the general heap, construction of the inflector
 * and then the coded string table, and default operations that do nothing or answer false or
 * empty. A failure of either part is kept in the status, so a caller must read GetStatus before
 * relying on the object.
 */
#include "generation/base/target_generator.h"

#include "core/heap_seam.h"
#include "dictionary/dictionary_list.h"
#include "morphology/inflection/inflector.h"

// As this is noexcept, a null result makes the new expression skip the constructor and yield null.
void* CTargetGenerator::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CTargetGenerator::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

// Called by the language only when a constructor throws after new (std::nothrow).
void CTargetGenerator::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

CTargetGenerator::CTargetGenerator(CDictionaryList* dictionaries, CTableFile* tableFile,
                                   std::int32_t language)
    : inflector_(tableFile, dictionaries, language), table_file_(tableFile), language_(language) {
    status_ = inflector_.GetStatus();
    if (status_ == 0) {
        // Until here the table is default-constructed, and it stays so when the inflector failed;
        // the status then remains the inflector's.
        coded_strings_ = CCodedStringTable(tableFile, language);
        status_ = coded_strings_.GetStatus();
    }
}

bool CTargetGenerator::AnalyzeForm(const CLangString& form, CWordRef& word) {
    CInflector* inflector = inflector_.Get();
    return inflector != nullptr && inflector->AnalyzeForm(form, word);
}

void CTargetGenerator::InflectWord(CNodeRef, CNodeRef, const CWordAnalyzer*, const CWordAnalyzer*) {
}

void CTargetGenerator::InflectVerb(CNodeRef, CNodeRef, const CWordAnalyzer*, const CWordAnalyzer*) {
}

bool CTargetGenerator::StripReflexive(CDynString&) {
    return false;
}

bool CTargetGenerator::TestFeatureGroup(const CWordRef&) {
    return false;
}

bool CTargetGenerator::CheckAttribute(CWordRef&, std::uint8_t, std::uint8_t) {
    return false;
}

CDynString CTargetGenerator::AttributeLabel(std::uint8_t, std::uint8_t) {
    return CDynString();
}

CDynString CTargetGenerator::InflectionLabel(std::uint8_t, std::uint8_t, std::uint8_t) {
    return CDynString();
}

bool CTargetGenerator::IsEnglishGenerator() const {
    return false;
}

bool CTargetGenerator::HasFeaturePair(const CWordRef&, std::uint8_t, std::uint8_t) {
    return false;
}
