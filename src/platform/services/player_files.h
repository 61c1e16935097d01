// Files the player takes from the game or hands it: the device's own way to keep a file the
// game offers (a browser's download) and to choose one for the game to read (a browser's file
// picker). Behaviours reach it through their world; a device that has neither gives the world
// none (the desktop, whose command line carries files instead).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace longshot {

class World;

// A file the player is asked for; the main thread polls it once a frame.
struct ChosenFile {
    bool arrived = false;     // the player chose a file and it was read (or could not be)
    bool readable = false;    // false: the device could not read the file
    std::uintmax_t size = 0;  // the whole file's size, which may be more than was read
    std::string contents;     // at most the bytes asked for, and one more
};

class PlayerFiles {
public:
    virtual ~PlayerFiles() = default;
    // Hands the player `contents` as a file called `name` of the media type `type`, to keep.
    virtual void offer(const std::string& name, std::string_view contents,
                       const std::string& type) = 0;
    // Asks the player to choose a file, of which at most `maxBytes` and one more are read. It
    // arrives once chosen; a player who changes their mind leaves it waiting, and a later
    // question takes its place.
    virtual std::shared_ptr<const ChosenFile> choose(std::size_t maxBytes) = 0;
};

// The world's player files; null when the device has none.
PlayerFiles* playerFilesOf(const World& world);

}  // namespace longshot
