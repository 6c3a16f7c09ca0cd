#include "foundation/Culture.h"

#include <langinfo.h>

namespace NkBase {

Culture Culture::Current() {
  // Unlike localeconv, nl_langinfo writes to no shared buffer, and the network thread logs too.
  Culture culture{.decimalSeparator = nl_langinfo(RADIXCHAR)};
  if (const char* group = nl_langinfo(THOUSEP); *group) culture.groupSeparator = group;
  return culture;
}

}  // namespace NkBase
