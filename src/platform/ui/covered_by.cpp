// Widgets that step aside: the test of their covers and their fields.
#include "platform/ui/covered_by.h"

#include <algorithm>

namespace longshot {

bool CoveredBy::covered() const {
    return std::any_of(covers.begin(), covers.end(),
                       [](const Ref<Object>& o) { return o && o->shown(); });
}

void CoveredBy::describe(ClassTable<CoveredBy>& t) {
    t.field("covers", &CoveredBy::covers);
}

}  // namespace longshot
