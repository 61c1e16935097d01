// CarriedSave: the settings row that carries the player's progress off the device and back.
// DOWNLOAD hands the player the whole store as a progress file to keep (platform/store/
// progress_file.h); UPLOAD asks them for one and loads it in place of what the store holds, all
// at once, then starts again from the main menu, which says what was loaded: every screen then
// reads the loaded progress from its start. A file that is refused (damaged, cut short, another
// game's, too large) changes nothing, and the notice says why. The row shows only where the
// device hands files over (a browser); on a computer the command line carries them.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/services.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class CarriedSave : public Behaviour {
public:
    static constexpr const char* kFileName = "longshot-progress.json";

    Ref<Notice> notice;
    // What the main menu says as it starts with progress just loaded; empty the rest of the time.
    static std::string loadedNotice;

    void onCreate() override;
    // After every other step of the frame, so that nothing of the screen writes over what is
    // loaded before the main menu takes over.
    void onLateFrame() override;

    void Download();
    void Upload();

    static void describe(ClassTable<CarriedSave>& t);

private:
    void load(const ChosenFile& file);

    std::shared_ptr<const ChosenFile> chosen_;
};

}  // namespace longshot
