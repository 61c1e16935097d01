// The campaigns' tables, one file each; campaign_rules.cpp lists them by region.
#pragma once

#include "progress/campaign_rules.h"

namespace longshot {

const Campaign& chapterOneCampaign();
const Campaign& trainYardCampaign();
const Campaign& shipCampaign();
const Campaign& destroyedCityCampaign();

}  // namespace longshot
