#pragma once

#include "documents/sentence_document.h"

// A sentence document read from the older text form of project files; its
// reader is that of the project files.
class CVmListDoc : public CSentenceDocument {
public:
    CVmListDoc() = default;
};
