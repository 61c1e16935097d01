// Display settings the game changes while it runs: the quality level (render scale,
// anti-aliasing, shadows), vertical sync, the target frame rate and whether the screen may
// sleep. They are process-wide, as the game's settings are; the window and the renderer read
// them every frame.
#pragma once

#include <span>
#include <string>

namespace longshot {

struct QualityLevel {
    std::string name;
    float renderScale = 1.0f;  // the 3D view is drawn at this share of the screen's pixels
    int antiAliasing = 0;      // multisamples of the 3D view; 0 for none
    bool shadows = false;
    int shadowMapSize = 0;     // texels along each side of the shadow map
    bool softShadows = false;  // filtered over a wider area
    // Texels the shadow map moves by as the camera moves, along the light too (0: by each
    // texel across it, and evenly along it). Steps of many texels keep the map in place, so
    // that only what moved in it is drawn again; it reaches that much further to cover the
    // view from any point of its step.
    int shadowMapStep = 0;
};

// From the fastest (0) to the finest; the game's low, medium and high choices are 0, 2 and 4.
std::span<const QualityLevel> qualityLevels();

class DisplaySettings {
public:
    static constexpr int kDefaultQualityLevel = 2;

    int qualityLevel() const { return qualityLevel_; }
    // An index outside the list leaves the level as it was.
    void setQualityLevel(int index);
    const QualityLevel& quality() const;

    bool verticalSync() const { return verticalSync_; }
    void setVerticalSync(bool on) { verticalSync_ = on; }
    // Frames per second the window aims at; 0 or less for as fast as it can (or the display's
    // rate while vertical sync is on).
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    // Whether the device may dim and lock the screen while the game runs.
    bool screenSleep() const { return screenSleep_; }
    void setScreenSleep(bool allowed) { screenSleep_ = allowed; }

private:
    int qualityLevel_ = kDefaultQualityLevel;
    bool verticalSync_ = true;
    int targetFrameRate_ = 0;
    bool screenSleep_ = false;
};

// The settings of this process.
DisplaySettings& displaySettings();

}  // namespace longshot
