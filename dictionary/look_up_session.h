#pragma once

#include "dictionary/dictionary.h"

// A look-up session over a dictionary for the life of the scope
// (CDictionary::BeginLookUpSession): its look-ups read one committed state
// of the files and take no transaction of their own. The engine holds one
// per sentence. The dictionary must outlive the scope.
class CLookUpSession {
public:
    explicit CLookUpSession(CDictionary& dictionary) : dictionary_(dictionary) {
        dictionary_.BeginLookUpSession();
    }
    CLookUpSession(const CLookUpSession&) = delete;
    CLookUpSession& operator=(const CLookUpSession&) = delete;
    ~CLookUpSession() { dictionary_.EndLookUpSession(); }

private:
    CDictionary& dictionary_;
};
