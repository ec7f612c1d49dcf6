/*
 * Keeps a record's fields in a body that copies share until one of them changes. Setters go
 * through Writable, and so through MakeUnique, before they touch a field; getters read the body as
 * it is and never create one. A failed allocation drops the body and sets the status, and the
 * setter that met it skips its store.
 */
#include "dictionary/entry_forms.h"

#include "core/heap_seam.h"

void CEntryForms::MakeUnique() {
    const Body* source = body_.Get();
    if (source != nullptr && !body_.IsShared()) {
        return;
    }
    // Counted before the copy for the comparison below: three features before and two after mean
    // an incomplete copy.
    const std::uint32_t features = source != nullptr ? source->features.GetCount() : 0;
    // The source stays alive through the copy: other records hold it.
    const bool made = source == nullptr ? body_.Create() : body_.MakeUnique();
    // A feature list that could not be copied whole makes the copy fail too.
    if (!made || body_.Get()->features.GetCount() != features) {
        // Drops only this record's hold; the records that shared the source keep it.
        body_.Release();
        status_ = kStatusOutOfMemory;
    }
}

// Without a body each call tries to create one, so a setter can succeed after an earlier failure;
// the status still tells of that failure.
CEntryForms::Body* CEntryForms::Writable() {
    MakeUnique();
    return body_.Get();
}

// A shared body is copied before it is cleared, so the other copies keep their fields. The status
// is not reset.
void CEntryForms::Reset() {
    if (Body* body = Writable()) {
        body->form1.Empty();
        body->partOfSpeech = 0;
        body->tag = 0;
        body->features.Clear();
        body->form2.Empty();
        body->form3.Empty();
        body->form4.Empty();
        body->code = kDefaultCode;
        body->form5.Empty();
        body->number = 0;
    }
}

void CEntryForms::SetForm1(const CDynString& text) {
    if (Body* body = Writable()) {
        body->form1 = text;
    }
}

void CEntryForms::SetForm2(const CDynString& text) {
    if (Body* body = Writable()) {
        body->form2 = text;
    }
}

void CEntryForms::SetForm3(const CDynString& text) {
    if (Body* body = Writable()) {
        body->form3 = text;
    }
}

void CEntryForms::SetForm4(const CDynString& text) {
    if (Body* body = Writable()) {
        body->form4 = text;
    }
}

void CEntryForms::SetForm5(const CDynString& text) {
    if (Body* body = Writable()) {
        body->form5 = text;
    }
}

void CEntryForms::SetFeatures(const CAttrSpecList& features) {
    if (Body* body = Writable()) {
        body->features = features;
    }
}

void CEntryForms::SetPartOfSpeech(std::uint8_t partOfSpeech) {
    if (Body* body = Writable()) {
        body->partOfSpeech = partOfSpeech;
    }
}

void CEntryForms::SetTag(std::uint8_t tag) {
    if (Body* body = Writable()) {
        body->tag = tag;
    }
}

void CEntryForms::SetCode(char code) {
    if (Body* body = Writable()) {
        body->code = code;
    }
}

void CEntryForms::SetNumber(std::int32_t number) {
    if (Body* body = Writable()) {
        body->number = number;
    }
}

CDynString CEntryForms::GetForm1() const {
    return HasBody() ? body_.Get()->form1 : CDynString();
}

CDynString CEntryForms::GetForm2() const {
    return HasBody() ? body_.Get()->form2 : CDynString();
}

CDynString CEntryForms::GetForm3() const {
    return HasBody() ? body_.Get()->form3 : CDynString();
}

CDynString CEntryForms::GetForm4() const {
    return HasBody() ? body_.Get()->form4 : CDynString();
}

CDynString CEntryForms::GetForm5() const {
    return HasBody() ? body_.Get()->form5 : CDynString();
}

CAttrSpecList CEntryForms::GetFeatures() const {
    return HasBody() ? body_.Get()->features : CAttrSpecList();
}

std::uint8_t CEntryForms::GetPartOfSpeech() const {
    return HasBody() ? body_.Get()->partOfSpeech : 0;
}

std::uint8_t CEntryForms::GetTag() const {
    return HasBody() ? body_.Get()->tag : 0;
}

// Falls back to '*' and not to a zero character, to match a fresh body.
char CEntryForms::GetCode() const {
    return HasBody() ? body_.Get()->code : kDefaultCode;
}

std::int32_t CEntryForms::GetNumber() const {
    return HasBody() ? body_.Get()->number : 0;
}
