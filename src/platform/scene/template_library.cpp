#include "platform/scene/template_library.h"

#include <filesystem>

#include "platform/scene/json_file.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/scene_error.h"

namespace longshot {

JsonTemplate::JsonTemplate(std::string name, std::string file, nlohmann::json description,
                           const ClassRegistry& registry, TemplateLibrary& library)
    : name_(std::move(name)),
      file_(std::move(file)),
      description_(std::move(description)),
      registry_(registry),
      library_(library) {}

Object& JsonTemplate::instantiate(Scene& scene, Object* parent) const {
    ObjectBuilder builder(scene, registry_, library_, file_);
    Object& root = builder.buildTemplateRoot(description_, parent, file_);
    builder.resolveReferences();
    return root;
}

TemplateLibrary::TemplateLibrary(std::string folder, const ClassRegistry& registry,
                                 std::string confinedTo)
    : folder_(std::move(folder)),
      confinedTo_(confinedTo.empty() ? folder_ : std::move(confinedTo)),
      registry_(registry) {}

namespace {

// Asked without throwing, and without following links: a link loop is then refused by the
// reader with its own message.
bool present(const std::string& file) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

}  // namespace

std::string TemplateLibrary::handKeptFile(const std::string& name) const {
    return folder_ + "/" + name + ".json";
}

std::string TemplateLibrary::generatedFile(const std::string& name) const {
    return folder_ + "/generated/" + name + ".json";
}

bool TemplateLibrary::has(const std::string& name) const {
    return loaded_.contains(name) || (isPlainContentName(name) && (present(handKeptFile(name)) ||
                                                                   present(generatedFile(name))));
}

std::shared_ptr<const JsonTemplate> TemplateLibrary::find(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    if (!isPlainContentName(name))
        throw SceneError(folder_, "", "bad template name \"" + name + "\"");
    const std::string handKept = handKeptFile(name);
    const std::string generated = generatedFile(name);
    const bool isHandKept = present(handKept);
    if (isHandKept && present(generated))
        throw SceneError(
            handKept, "",
            "template \"" + name + "\" is both hand-kept and generated (" + generated + ")");
    const std::string file = isHandKept ? handKept : generated;
    return check(name, std::make_shared<JsonTemplate>(name, file, readJsonFile(file, confinedTo_),
                                                      registry_, *this));
}

std::shared_ptr<const JsonTemplate> TemplateLibrary::check(
    const std::string& name, std::shared_ptr<const JsonTemplate> candidate) {
    // Listed before the check so that a template naming itself (a spawner of its own kind)
    // finds it instead of recursing; taken out again if the check fails.
    loaded_[name] = candidate;
    // Each template placed inside another is checked inside that one's check.
    if (checksUnderWay_ >= kMaxNestedTemplates) {
        loaded_.erase(name);
        throw SceneError(candidate->file(), "",
                         "templates placed inside each other more than " +
                             std::to_string(kMaxNestedTemplates) + " deep");
    }
    ++checksUnderWay_;
    try {
        // Built where nothing runs: no hooks, no systems; classes, fields and inner references.
        Scene scratch(checkWorld_, "template check", -1);
        ObjectBuilder builder(scratch, registry_, *this, candidate->file());
        builder.ignoreSceneReferences();
        builder.buildTemplateRoot(candidate->description(), nullptr, candidate->file());
        builder.resolveReferences();
    } catch (...) {
        --checksUnderWay_;
        loaded_.erase(name);
        throw;
    }
    --checksUnderWay_;
    return candidate;
}

}  // namespace longshot
