#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "generation/base/target_generator.h"
#include "model/node_ref.h"
#include "morphology/inflection/coded_string_table.h"
#include "morphology/inflection/inflector_ref.h"

class CWordAnalyzer;

// A counted reference to a target generator, as MakeGenerator makes it:
// copies share the generator, and the last reference to go destroys it. A
// reference without a generator (status 3000: an unknown language or no
// memory) does nothing and answers false or an empty value.
class CTargetGeneratorRef {
public:
    // No generator, status 0.
    CTargetGeneratorRef() = default;
    // Holds `generator`, whose count the caller has set (null for none),
    // with the status given.
    CTargetGeneratorRef(CTargetGenerator* generator, std::int32_t status)
        : status_(status), generator_(generator) {}
    CTargetGeneratorRef(const CTargetGeneratorRef& other);
    CTargetGeneratorRef& operator=(const CTargetGeneratorRef& other);
    ~CTargetGeneratorRef() { Release(); }

    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }
    // The generator, or null.
    CTargetGenerator* Get() const { return generator_; }

    // Drops the reference, destroying the generator with the last one; the
    // reference holds none afterwards.
    void Release();
    // The generator's operations; nothing, or false, without one.
    void InflectWord(const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) const;
    void InflectVerb(const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer* analyzer,
                     const CWordAnalyzer* context) const;
    bool StripReflexive(CDynString& text) const;
    // A reference sharing the generator's inflector; an empty one without a
    // generator.
    CInflectorRef GetInflectorRef() const;
    // A handle sharing the generator's coded string table; an empty one
    // without a generator.
    CCodedStringTable GetCodedStringTable() const;

private:
    std::int32_t status_ = 0;
    CTargetGenerator* generator_ = nullptr;
};
