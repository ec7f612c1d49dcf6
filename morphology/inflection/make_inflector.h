#pragma once

#include <cstdint>

class CDictionary;
class CInflector;
class CTableFile;

// A new inflector of the language's class: English (1000), Spanish (1001),
// German (1002), French (1003), Italian (1004), Portuguese (1005); any other
// code gives an English inflector that records the code 999. The arguments
// go to the inflector's constructor (morphology/inflection/inflector.h). The
// caller owns the object and frees it through the reference count of
// CInflectorRef; the count is not set here. Null when memory runs out.
CInflector* MakeInflector(CTableFile* tableFile, CDictionary* dictionary, std::int32_t language);
