// Widgets that step aside for others: while any of the listed objects is shown (a pause or
// end panel), the widget and its children are neither drawn nor touched, and come back when
// they are all hidden again. The widget's own shown state is left alone for the code that
// owns it.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/scene/class_table.h"

namespace longshot {

class CoveredBy : public Component {
public:
    std::vector<Ref<Object>> covers;

    // Whether one of the covers is shown now.
    bool covered() const;

    static void describe(ClassTable<CoveredBy>& t);
};

}  // namespace longshot
