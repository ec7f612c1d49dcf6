/*
 * Detaches the reference from other holders before handing out its body.
 */
#include "documents/services/tokenizer_ref.h"

CTokenizer* TokenizerRef::UniqueBody() {
    MakeUnique();
    return BodyOf(*this);
}
