/*
 * Keeps the generator's count right while references are copied, assigned and released, and passes
 * the generation calls on to the generator when there is one. The status travels with the pointer
 * on copy and assignment but plays no part in whether a call is passed on.
 */
#include "generation/base/target_generator_ref.h"

#include "model/counted_body.h"

CTargetGeneratorRef::CTargetGeneratorRef(const CTargetGeneratorRef& other)
    : status_(other.status_), generator_(other.generator_) {
    CountedBody::AddReference(generator_);
}

CTargetGeneratorRef& CTargetGeneratorRef::operator=(const CTargetGeneratorRef& other) {
    // Share gets both pointers, so assigning a reference to itself goes through it too; the count
    // must then stay as it was.
    CountedBody::Share(generator_, other.generator_);
    status_ = other.status_;
    return *this;
}

// Only the generator goes: the status keeps its last value, so a failure can still be read
// afterwards.
void CTargetGeneratorRef::Release() {
    CountedBody::Release(generator_);
}

void CTargetGeneratorRef::InflectWord(const CNodeRef& node, const CNodeRef& base,
                                      const CWordAnalyzer* analyzer,
                                      const CWordAnalyzer* context) const {
    if (generator_ != nullptr) {
        generator_->InflectWord(node, base, analyzer, context);
    }
}

void CTargetGeneratorRef::InflectVerb(const CNodeRef& node, const CNodeRef& base,
                                      const CWordAnalyzer* analyzer,
                                      const CWordAnalyzer* context) const {
    if (generator_ != nullptr) {
        generator_->InflectVerb(node, base, analyzer, context);
    }
}

bool CTargetGeneratorRef::StripReflexive(CDynString& text) const {
    return generator_ != nullptr && generator_->StripReflexive(text);
}

CInflectorRef CTargetGeneratorRef::GetInflectorRef() const {
    return generator_ != nullptr ? generator_->GetInflectorRef() : CInflectorRef();
}

CCodedStringTable CTargetGeneratorRef::GetCodedStringTable() const {
    return generator_ != nullptr ? generator_->GetCodedStringTable() : CCodedStringTable();
}
