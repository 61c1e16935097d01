// Operation bindings: read from scene-file JSON and checked, resolved once the objects exist,
// and called through the class table of the target's class.
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "platform/ui/operation_binding.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace longshot {
namespace {

// Records the references a field asks for and resolves them against the scene afterwards.
class FakeLoad : public LoadContext {
public:
    // The registry is a parameter so that a test can load with one that lacks the game's classes.
    // Both arguments are kept by reference and must outlive this object.
    explicit FakeLoad(Scene& scene, const ClassRegistry& registry = classRegistry())
        : scene_(scene), registry_(registry) {}
    void deferObject(const std::string& path, std::function<void(Object&)> assign) override {
        // The path is only noted here, because in a real load the object it names may not have
        // been created yet.
        pending_.emplace_back(path, std::move(assign));
    }
    std::shared_ptr<const Template> findTemplate(const std::string&) override { return nullptr; }
    const ClassRegistry* registry() const override { return &registry_; }
    void resolve() {
        // Each recorded path must exist in the scene by now, since the result of find is
        // dereferenced unchecked.
        for (auto& [path, assign] : pending_) assign(*scene_.find(path));
    }

private:
    Scene& scene_;
    const ClassRegistry& registry_;
    std::vector<std::pair<std::string, std::function<void(Object&)>>> pending_;
};

class Bindings : public UiFixture {
protected:
    std::vector<OperationBinding> read(const char* text) {
        std::vector<OperationBinding> bindings;
        // A refused binding throws FieldError from here, so the lines below are skipped and the
        // caller gets no partly read list.
        FieldCodec<std::vector<OperationBinding>>::read(nlohmann::json::parse(text), bindings,
                                                        load);
        // Done before the list is returned, so the tests receive bindings whose targets are
        // already set.
        load.resolve();
        return bindings;
    }

    FakeLoad load{world.scene()};
};

TEST_F(Bindings, ButtonTapCallsTheBoundOperationsInOrder) {
    Button& b = button("Pause", {0.5f, 0.5f}, {100, 100});
    b.onTap = read(R"([{"target": "@Game:Recorder", "call": "Hit"},
                       {"target": "@Game:Recorder", "call": "Take", "argument": 3}])");
    ASSERT_EQ(gestures.tap("Canvas/Pause"), "");
    EXPECT_EQ(recorder->hits, 1);
    // The 3 comes from the written argument; the tap itself supplies no number.
    EXPECT_EQ(recorder->lastNumber, 3);
    // Writing must give back what was read, including the absence of "argument" in the first
    // entry, where none was written.
    EXPECT_EQ(FieldCodec<std::vector<OperationBinding>>::write(b.onTap),
              nlohmann::json::parse(R"([{"target": "@Game:Recorder", "call": "Hit"},
                       {"target": "@Game:Recorder", "call": "Take", "argument": 3}])"));
}

TEST_F(Bindings, BadBindingsAreRefusedWithAReason) {
    const char* bad[] = {
        R"([{"target": "@Game", "call": "Hit"}])",           // no class
        R"([{"target": "@Game:Nobody", "call": "Hit"}])",    // unknown class
        R"([{"target": "@Game:Recorder", "call": "Fly"}])",  // no such operation
        R"([{"target": "@Game:Recorder", "call": "Take", "argument": "x"}])",
        R"([{"target": "@Game:Recorder", "call": "Hit", "argument": 1}])",
        R"([{"target": "@Game:Recorder", "call": "Hit", "when": 1}])",  // unknown key
        R"([{"call": "Hit"}])",
    };
    // The remaining cases are a text where Take needs a number, an argument for Hit, which takes
    // none, and a binding without a target.
    for (const char* text : bad) EXPECT_THROW(read(text), FieldError) << text;
}

TEST_F(Bindings, OperationsComeFromTheRegistryTheSceneIsLoadedWith) {
    // The game's registry knows the recorder; the scene's own does not.
    const ClassRegistry sceneRegistry;
    FakeLoad sceneLoad(world.scene(), sceneRegistry);
    std::vector<OperationBinding> bindings;
    // The codec is called directly and resolve() never runs, so the refusal happens while reading.
    // The recorder does exist in the scene; only the registry passed in lacks its class.
    EXPECT_THROW(FieldCodec<std::vector<OperationBinding>>::read(
                     nlohmann::json::parse(R"([{"target": "@Game:Recorder", "call": "Hit"}])"),
                     bindings, sceneLoad),
                 FieldError);
}

TEST_F(Bindings, SliderChangeGivesItsValueWhereNoArgumentIsWritten) {
    Slider& s = widget("Volume", {0.5f, 0.5f}, {200, 30}).add<Slider>();
    // Widens the range so that 6.6 lies within it.
    s.maxValue = 10;
    s.onChange = read(R"([{"target": "@Game:Recorder", "call": "Take"},
                          {"target": "@Game:Recorder", "call": "Hit"}])");
    s.setValue(6.6f);
    // Take receives a whole number, so 6.6 is rounded to the nearest one, 7, rather than cut to 6.
    // Hit has no parameter and is called without the value.
    EXPECT_EQ(recorder->lastNumber, 7);
    EXPECT_EQ(recorder->hits, 1);
    s.setValue(6.6f);
    EXPECT_EQ(recorder->hits, 1) << "no change, no call";
}

TEST_F(Bindings, CallToADestroyedTargetDoesNothing) {
    // Copies the binding out of the temporary list, which is gone at the end of this statement.
    const OperationBinding binding = read(R"([{"target": "@Game:Recorder", "call": "Hit"}])")[0];
    world.scene().destroy(recorder->object());
    world.frame(1.0 / 60);
    // The binding outlives its target here. It has to notice that and return false instead of
    // calling into the destroyed object.
    EXPECT_FALSE(binding.invoke());
}

}  // namespace
}  // namespace longshot
