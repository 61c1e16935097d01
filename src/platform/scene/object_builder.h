// Builds objects from their JSON descriptions: name, tag, shown flag, layer, transform,
// components with field values, children, and placed templates with overrides.
//
//     {"name": "Bullet", "tag": "ball", "shown": false, "layer": 0,
//      "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//      "components": [{"class": "Action_Bullet", "fields": {"speed": 40}}],
//      "children": [...]}
//     {"template": "bullet", "name": "Bullet2", "components": [
//         {"path": "Trail", "class": "Image", "fields": {"color": "#FF0000"}}]}
//
// References: "@A/B" is a path from the scene's roots; "@./B" (or "@.") is a path from the
// root of the template being built.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/class_registry.h"
#include "platform/scene/field_codec.h"

namespace longshot {

class TemplateLibrary;

class ObjectBuilder : public LoadContext {
public:
    ObjectBuilder(Scene& scene, const ClassRegistry& registry, TemplateLibrary& templates,
                  std::string file);

    // Builds one description under `parent`; `jsonPath` says where it stands in the file.
    Object& build(const Json& description, Object* parent, const std::string& jsonPath);
    // Builds a template's root description, which its "@./" references are relative to;
    // messages name the template's own file.
    Object& buildTemplateRoot(const Json& description, Object* parent, const std::string& file);
    // Resolves every reference recorded so far; a missing object fails the load.
    void resolveReferences();
    // Skips references from the scene's roots (checking a template on its own).
    void ignoreSceneReferences() { ignoreSceneReferences_ = true; }

    void deferObject(const std::string& path, std::function<void(Object&)> assign) override;
    std::shared_ptr<const Template> findTemplate(const std::string& name) override;
    const ClassRegistry* registry() const override { return &registry_; }

private:
    // Where a description stands in its file: put into words only for a message, since most
    // descriptions build without one.
    struct JsonPath {
        const JsonPath* parent = nullptr;
        std::string_view name;  // a member's name, or the path the chain starts with
        std::size_t index = 0;  // the item of that member's list, when `listed`
        bool listed = false;
        std::string text() const;
    };

    [[noreturn]] void fail(const JsonPath& jsonPath, const std::string& message) const;
    Object& build(const Json& description, Object* parent, const JsonPath& jsonPath);
    void applyObjectFields(const Json& description, Object& object, const JsonPath& jsonPath);
    void applyComponent(const Json& description, Object& object, const JsonPath& jsonPath,
                        bool overriding);
    void readFields(const ClassInfo& info, const Json* fields, Component& component,
                    const JsonPath& jsonPath);

    // The chain of templates being placed, for the message of one that places itself.
    std::string placingCycle(const std::string& name) const;

    struct PendingReference {
        std::string path;
        Object* relativeRoot = nullptr;
        std::function<void(Object&)> assign;
        std::string file;
        std::string jsonPath;
    };

    static constexpr int kMaxObjectDepth = 64;

    Scene& scene_;
    const ClassRegistry& registry_;
    TemplateLibrary& templates_;
    std::string file_;
    const JsonPath* currentPath_ = nullptr;  // of the field being read
    Object* templateRoot_ = nullptr;
    std::vector<PendingReference> pending_;
    bool ignoreSceneReferences_ = false;
    int depth_ = 0;
    std::vector<std::string> placing_;
};

}  // namespace longshot
