// The main menu's process-wide fields that missions and the loading scene share: the scene the
// loading scene goes on to and the current settings. The main menu (`MainMenu`) owns them and
// registers them under its name; lower layers read them here without reaching up to it.
#pragma once

namespace longshot {

struct MainMenuFields {
    // Build index the loading scene loads next; 0 (the main menu) in a new process.
    static inline int leveltoload = 0;
    // Current settings: quality 1..3 (0 until a screen sets it) and aim sensitivity.
    static inline int qualityLevel = 0;
    static inline float sensitivity = 0.0f;
};

}  // namespace longshot
