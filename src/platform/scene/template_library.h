// Templates from files: content/templates/NAME.json (kept by hand) or
// content/templates/generated/NAME.json (written by tools/content/generate.py) holds one object
// description, which scenes place and behaviours spawn copies of. A name may be one or the
// other, never both. Each file is read and checked once.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/scene.h"
#include "platform/core/world.h"

namespace longshot {

class ClassRegistry;
class TemplateLibrary;

class JsonTemplate : public Template {
public:
    JsonTemplate(std::string name, std::string file, nlohmann::json description,
                 const ClassRegistry& registry, TemplateLibrary& library);

    const std::string& name() const override { return name_; }
    const std::string& file() const { return file_; }
    const nlohmann::json& description() const { return description_; }
    // Builds a copy with its references resolved; the scene runs its hooks (Scene::spawn).
    Object& instantiate(Scene& scene, Object* parent) const override;

private:
    std::string name_;
    std::string file_;
    nlohmann::json description_;
    const ClassRegistry& registry_;
    TemplateLibrary& library_;
};

class TemplateLibrary {
public:
    // Template files must lie, their links followed, inside `confinedTo`: by default `folder`
    // itself, the content folder when the templates folder is part of one.
    TemplateLibrary(std::string folder, const ClassRegistry& registry, std::string confinedTo = {});

    // The named template, read and checked on first use; throws SceneError when it is bad.
    std::shared_ptr<const JsonTemplate> find(const std::string& name);
    // Whether the folder has a file for the name, hand-kept or generated (a bad name has none).
    bool has(const std::string& name) const;

private:
    std::string handKeptFile(const std::string& name) const;
    std::string generatedFile(const std::string& name) const;
    std::shared_ptr<const JsonTemplate> check(const std::string& name,
                                              std::shared_ptr<const JsonTemplate> candidate);

    std::string folder_;
    std::string confinedTo_;
    const ClassRegistry& registry_;
    std::map<std::string, std::shared_ptr<const JsonTemplate>> loaded_;
    static constexpr int kMaxNestedTemplates = 16;
    int checksUnderWay_ = 0;
    // Templates are built once into a world of their own to check their classes and fields.
    World checkWorld_;
};

}  // namespace longshot
