/*
 * Keeps one template name in a function-local static, made on first use, so registering works even
 * during static initialisation.
 */
#include "platform/ui/portrait_card.h"

#include <utility>

namespace longshot {

namespace {

std::string& registered() {
    static std::string name;
    return name;
}

}  // namespace

void registerPortraitCard(std::string templateName) {
    registered() = std::move(templateName);
}

const std::string& registeredPortraitCard() {
    return registered();
}

}  // namespace longshot
