#include "platform/harness/harness.h"

#include "platform/animation/clip_library.h"
#include "platform/audio/clip_bank.h"
#include "platform/clock/clock_command.h"
#include "platform/clock/culture.h"
#include "platform/store/data_folder.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace longshot {

std::string defaultContentFolder() {
    if (const char* fromEnvironment = std::getenv("LONGSHOT_CONTENT");
        fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return LONGSHOT_CONTENT_DIR;
}

namespace {

constexpr int kSampleRate = 48000;

std::filesystem::path chooseDataFolder(const std::string& wanted, bool& owned) {
    owned = wanted.empty();
    return owned ? freshTemporaryFolder() : std::filesystem::path(wanted);
}

DeviceClock makeClock(const HarnessOptions& options) {
    DeviceClock clock(chooseCulture(
        options.locale.empty() ? std::nullopt : std::optional<std::string_view>(options.locale)));
    if (!options.systemClock) applyClockCommand(clock, *parseClockCommand(kHarnessStartTime));
    return clock;
}

// Clips are made once per process: every harness of a test run shares them.
std::shared_ptr<const ClipBank> soundClips(const std::string& contentFolder, int sampleRate) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const ClipBank>> made;
    std::shared_ptr<const ClipBank>& clips = made[{contentFolder, sampleRate}];
    if (!clips) {
        const std::filesystem::path recipes =
            std::filesystem::path(contentFolder) / "audio/clips.json";
        // Fixture content may have no sounds; the game's own always does.
        clips = std::make_shared<const ClipBank>(std::filesystem::exists(recipes)
                                                     ? loadClipBank(recipes, sampleRate)
                                                     : ClipBank(sampleRate));
    }
    return clips;
}

}  // namespace

Harness::Harness(HarnessOptions options)
    : dataFolder_(chooseDataFolder(options.dataFolder, ownsDataFolder_)),
      store_(std::make_unique<ProgressStore>(dataFolder_)),
      storeFlush_(*store_),
      clock_(makeClock(options)),
      developerKeys_{options.developerKeys} {
    world_.provide(*store_);
    world_.provide(clock_);
    world_.provide(developerKeys_);
    if (options.adverts) {
        adverts_.cooldownSeconds = options.advertCooldownSeconds;
        world_.provide<AdvertisingService>(adverts_);
        world_.provide(adverts_);
        world_.addSystem(adverts_);
    }
    if (options.testPurchases) world_.provide<PurchaseService>(purchases_);
    world_.addSystem(storeFlush_);
    world_.addSystem(navigation_);
    const std::string content =
        options.contentFolder.empty() ? defaultContentFolder() : options.contentFolder;
    scenes_ = std::make_unique<SceneFiles>(content,
                                           options.registry ? *options.registry : classRegistry());
    world_.setLibrary(scenes_.get());
    // Meshes baked with the content sit beside the scenes; others are built once and kept.
    navigation_.setMeshFolders(scenes_->tableFolder(), dataFolder_ / "walkable");
    sharedClipLibrary().setFolder((std::filesystem::path(content) / "clips").string());

    std::unique_ptr<AudioBackend> output;
    if (options.soundDevice) {
        output = openAudioOutput();  // the null output, with a log line, when no device opens
    } else {
        auto recorder = std::make_unique<NullAudioBackend>(kSampleRate, options.recordSamples);
        recordedSound_ = recorder.get();
        output = std::move(recorder);
    }
    audio_ =
        std::make_unique<AudioEngine>(soundClips(content, output->sampleRate()), std::move(output));
    world_.addSystem(*audio_);

    // Physics, input and widgets join the world themselves when made.
    physics_ = std::make_unique<PhysicsWorld>(world_);
    inputSystem_ = std::make_unique<InputSystem>(world_, &scriptedInput_);
    ui_ = std::make_unique<UiSystem>(world_, *inputSystem_);
    gestures_ = std::make_unique<UiScript>(world_, *ui_, scriptedInput_, kFrameSeconds);
}

Harness::~Harness() {
    world_.replaceScene(std::make_unique<Scene>(world_, "", -1));
    store_.reset();  // saved and closed before its folder goes
    if (ownsDataFolder_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }
}

void Harness::frames(int count, double realSeconds) {
    for (int i = 0; i < count; ++i) world_.frame(realSeconds);
}

void Harness::seconds(double realSeconds) {
    frames(static_cast<int>(std::ceil(realSeconds / kFrameSeconds - 1e-9)));
}

}  // namespace longshot
