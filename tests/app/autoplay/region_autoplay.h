// A game for the autoplay bot to play one region's levels in, each entered through the region
// board with a store that meets its requirements.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/autoplay/autoplay.h"
#include "app/game_classes.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "progress/campaign_rules.h"

namespace longshot {

class RegionAutoplay : public ::testing::Test {
protected:
    explicit RegionAutoplay(Region region) : region_(region) {
        static const bool registered = [] {
            registerGameClasses(classRegistry());
            return true;
        }();
        (void)registered;
        game_ = std::make_unique<Harness>();
    }
    MissionReport play(int level, AutoplayGoal goal) {
        return playMission(*game_, level, goal, region_);
    }

    std::unique_ptr<Harness> game_;

private:
    Region region_;
};

}  // namespace longshot
