#pragma once

#include "core/dyn_string.h"

// The directory of the page cache: "tpagedir" in the suite's directory
// under the user's cache directory ($XDG_CACHE_HOME/varnemont/tpagedir/, or
// ~/.cache/varnemont/tpagedir/), made when missing and kept readable only
// by the user, since the pages the user visited are in it. Ends with '/'.
// Empty when there is no such place or it cannot be made.
CDynString PageCacheDirectory();
