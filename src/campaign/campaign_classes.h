// Registration of the campaign's component classes for scene files.
#pragma once

namespace longshot {

class ClassRegistry;

void registerCampaignClasses(ClassRegistry& registry);

}  // namespace longshot
