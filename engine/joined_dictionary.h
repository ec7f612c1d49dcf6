#pragma once

#include <memory>

#include "dictionary/customized_dictionary.h"

namespace joined_dictionary_detail {
// Holds the two dictionaries, so that they outlive the view over them.
struct CJoinedParts {
    std::unique_ptr<CDictionary> general;
    std::unique_ptr<CDictionary> user;
};
} // namespace joined_dictionary_detail

// A language pair's general dictionary and its user dictionary presented
// as one member of the pair's dictionary list, owning both: the list frees
// them with the member.
class CJoinedDictionary : private joined_dictionary_detail::CJoinedParts,
                          public CCustomizedDictionary {
public:
    CJoinedDictionary(std::unique_ptr<CDictionary> general, std::unique_ptr<CDictionary> user)
        : CJoinedParts{std::move(general), std::move(user)},
          CCustomizedDictionary(CJoinedParts::general.get(), CJoinedParts::user.get()) {}
};
