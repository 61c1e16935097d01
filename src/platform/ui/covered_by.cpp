// Widgets that step aside: the test of their covers and their fields.
#include "platform/ui/covered_by.h"

#include <algorithm>

namespace longshot {

bool CoveredBy::covered() const {
    return std::ranges::any_of(covers, [](const Ref<Object>& o) { return o && o->shown(); });
}

void CoveredBy::describe(ClassTable<CoveredBy>& t) {
    t.field("covers", &CoveredBy::covers);
}

}  // namespace longshot
