// Putting the game together, and taking it apart in the reverse order.
#include "platform/game/game.h"

#include <map>
#include <utility>

#include "platform/animation/clip_library.h"
#include "platform/audio/clip_bank.h"
#include "platform/navigation/nav_bake.h"
#include "platform/store/data_folder.h"
#include "platform/ui/portrait_card.h"

namespace longshot {

namespace {

// Clips are made once per process: every game of a test run shares them.
std::shared_ptr<const ClipBank> soundClips(const std::filesystem::path& contentFolder,
                                           int sampleRate) {
    static std::map<std::pair<std::filesystem::path, int>, std::shared_ptr<const ClipBank>> made;
    std::shared_ptr<const ClipBank>& clips = made[{contentFolder, sampleRate}];
    if (!clips) {
        const std::filesystem::path recipes = contentFolder / "audio/clips.json";
        // Fixture content may have no sounds; the game's own always does. Asked without
        // following links or throwing: a link loop there is refused by the recipe reader.
        std::error_code ignored;
        clips = std::make_shared<const ClipBank>(
            std::filesystem::exists(std::filesystem::symlink_status(recipes, ignored))
                ? loadClipBank(recipes, sampleRate)
                : ClipBank(sampleRate));
    }
    return clips;
}

}  // namespace

Game::Game(GameSetup setup)
    : contentFolder_(std::move(setup.contentFolder)),
      dataFolder_(setup.dataFolder.empty() ? defaultDataFolder() : std::move(setup.dataFolder)),
      store_(std::make_unique<ProgressStore>(dataFolder_)),
      storeFlush_(*store_),
      clock_(setup.clock),
      developerKeys_{setup.developerKeys} {
    world_.provide(*store_);
    world_.provide(clock_);
    world_.provide(developerKeys_);
    if (setup.adverts) {
        adverts_.cooldownSeconds = setup.advertCooldownSeconds;
        world_.provide<AdvertisingService>(adverts_);
        world_.provide(adverts_);
        world_.addSystem(adverts_);
    }
    if (setup.testPurchases) world_.provide<PurchaseService>(purchases_);
    world_.provide<Vibration>(vibration_);
#ifdef __EMSCRIPTEN__
    world_.provide<PlayerFiles>(playerFiles_);
#endif
    world_.addSystem(storeFlush_);
    world_.addSystem(navigation_);
    scenes_ = std::make_unique<SceneFiles>(contentFolder_.string(), *setup.registry);
    world_.setLibrary(scenes_.get());
    // Meshes baked with the content sit in its navigation folder; others are built once and kept.
    navigation_.setMeshFolders(bakedMeshFolder(contentFolder_), dataFolder_ / "walkable");
    sharedClipLibrary().setFolder((contentFolder_ / "clips").string());

    std::unique_ptr<AudioBackend> sound = setup.sound ? std::move(setup.sound) : openAudioOutput();
    audio_ = std::make_unique<AudioEngine>(soundClips(contentFolder_, sound->sampleRate()),
                                           std::move(sound));
    world_.addSystem(*audio_);

    // Physics, input and widgets join the world themselves when made.
    physics_ = std::make_unique<PhysicsWorld>(world_);
    input_ = std::make_unique<InputSystem>(world_, setup.input);
    ui_ = std::make_unique<UiSystem>(world_, *input_);
    // The game's card for a screen on end, read now so that a broken one is refused at start;
    // content without one (a test's fixture) shows none.
    if (const std::string& card = registeredPortraitCard(); scenes_->templates().has(card))
        ui_->setPortraitCard(scenes_->templates().find(card));
}

Game::~Game() {
    // The scene's behaviours go while everything they reach is still there.
    world_.replaceScene(std::make_unique<Scene>(world_, "", -1));
}

}  // namespace longshot
