#include "platform/scene/object_builder.h"

#include "platform/core/space.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/template_library.h"

namespace longshot {

namespace {

bool isKnownObjectKey(const std::string& key) {
    static const char* const kKeys[] = {"name",     "tag",   "shown",      "layer",    "position",
                                        "rotation", "scale", "components", "children", "template"};
    for (const char* known : kKeys)
        if (key == known) return true;
    return false;
}

glm::vec3 readVector3(const Json& value) {
    glm::vec3 v;
    struct NoReferences : LoadContext {
        void deferObject(const std::string&, std::function<void(Object&)>) override {}
        std::shared_ptr<const Template> findTemplate(const std::string&) override { return {}; }
    } none;
    FieldCodec<glm::vec3>::read(value, v, none);
    return v;
}

}  // namespace

ObjectBuilder::ObjectBuilder(Scene& scene, const ClassRegistry& registry,
                             TemplateLibrary& templates, std::string file)
    : scene_(scene), registry_(registry), templates_(templates), file_(std::move(file)) {}

void ObjectBuilder::fail(const std::string& jsonPath, const std::string& message) const {
    throw SceneError(file_, jsonPath, message);
}

Object& ObjectBuilder::build(const Json& description, Object* parent, const std::string& jsonPath) {
    if (!description.is_object()) fail(jsonPath, "an object description is a JSON object");

    Object* object = nullptr;
    if (description.contains("template")) {
        const Json& name = description["template"];
        if (!name.is_string()) fail(jsonPath + "/template", "expected a template name");
        std::shared_ptr<const JsonTemplate> source;
        try {
            source = templates_.find(name.get<std::string>());
        } catch (const SceneError& error) {
            fail(jsonPath + "/template", error.what());
        }
        object = &buildTemplateRoot(source->description(), parent, source->file());
    } else {
        object = &scene_.createObject("", parent);
    }
    applyObjectFields(description, *object, jsonPath);
    return *object;
}

Object& ObjectBuilder::buildTemplateRoot(const Json& description, Object* parent,
                                         const std::string& file) {
    if (description.contains("template")) fail("", "a template's root cannot be a template");
    Object* const outerRoot = templateRoot_;
    std::string outerFile = std::move(file_);
    file_ = file;
    // The root exists before its components read their fields, so "@./" works inside it.
    Object& root = scene_.createObject("", parent);
    templateRoot_ = &root;
    applyObjectFields(description, root, "");
    templateRoot_ = outerRoot;
    file_ = std::move(outerFile);
    return root;
}

void ObjectBuilder::applyObjectFields(const Json& description, Object& object,
                                      const std::string& jsonPath) {
    if (!description.is_object()) fail(jsonPath, "an object description is a JSON object");
    for (const auto& [key, value] : description.items())
        if (!isKnownObjectKey(key))
            fail(jsonPath + "/" + key, "unknown object key \"" + key + "\"");

    const bool placed = description.contains("template");
    try {
        if (description.contains("name")) object.setName(description["name"].get<std::string>());
        if (description.contains("tag")) object.tag = description["tag"].get<std::string>();
        if (description.contains("layer")) object.layer = description["layer"].get<int>();
        if (description.contains("shown")) object.setShown(description["shown"].get<bool>());
    } catch (const Json::exception& error) {
        fail(jsonPath, std::string("bad name, tag, layer or shown: ") + error.what());
    }
    try {
        if (description.contains("position"))
            object.setLocalPosition(readVector3(description["position"]));
        if (description.contains("rotation"))
            object.setLocalEulerAngles(readVector3(description["rotation"]));
        if (description.contains("scale")) object.setLocalScale(readVector3(description["scale"]));
    } catch (const FieldError& error) {
        fail(jsonPath, std::string("transform: ") + error.what());
    }
    if (object.name().empty()) fail(jsonPath, "an object needs a name");

    if (description.contains("components")) {
        const Json& components = description["components"];
        if (!components.is_array()) fail(jsonPath + "/components", "expected a list");
        for (std::size_t i = 0; i < components.size(); ++i)
            applyComponent(components[i], object, jsonPath + "/components/" + std::to_string(i),
                           placed);
    }
    if (description.contains("children")) {
        const Json& children = description["children"];
        if (!children.is_array()) fail(jsonPath + "/children", "expected a list");
        for (std::size_t i = 0; i < children.size(); ++i)
            build(children[i], &object, jsonPath + "/children/" + std::to_string(i));
    }
}

void ObjectBuilder::applyComponent(const Json& description, Object& object,
                                   const std::string& jsonPath, bool overriding) {
    if (!description.is_object() || !description.contains("class") ||
        !description["class"].is_string())
        fail(jsonPath, "a component needs a \"class\"");
    for (const auto& [key, value] : description.items())
        if (key != "class" && key != "fields" && key != "enabled" && key != "path")
            fail(jsonPath + "/" + key, "unknown component key \"" + key + "\"");

    const std::string className = description["class"].get<std::string>();
    const ClassInfo* info = registry_.find(className);
    if (!info) fail(jsonPath + "/class", "unknown class \"" + className + "\"");

    Object* target = &object;
    if (description.contains("path")) {
        if (!overriding) fail(jsonPath + "/path", "\"path\" is for overrides of a placed template");
        target = object.find(description["path"].get<std::string>());
        if (!target) fail(jsonPath + "/path", "the template has no object at this path");
    }
    const Json fields = description.value("fields", Json::object());

    // Overrides change the template's component of that class when it has one.
    if (overriding) {
        if (Component* existing = target->componentByClassName(className)) {
            readFields(*info, fields, *existing, jsonPath + "/fields");
            if (description.contains("enabled"))
                existing->setEnabled(description["enabled"].get<bool>());
            return;
        }
    }
    std::unique_ptr<Component> component = registry_.make(className);
    readFields(*info, fields, *component, jsonPath + "/fields");
    if (description.contains("enabled")) {
        if (!description["enabled"].is_boolean())
            fail(jsonPath + "/enabled", "expected true or false");
        component->setEnabled(description["enabled"].get<bool>());
    }
    target->addComponent(std::move(component));
}

void ObjectBuilder::readFields(const ClassInfo& info, const Json& fields, Component& component,
                               const std::string& jsonPath) {
    if (!fields.is_object()) fail(jsonPath, "expected an object of field values");
    for (const auto& [name, value] : fields.items()) {
        auto field = info.fields.find(name);
        if (field == info.fields.end())
            fail(jsonPath + "/" + name, "class " + info.name + " has no field \"" + name + "\"");
        currentPath_ = jsonPath + "/" + name;
        try {
            field->second.read(component, value, *this);
        } catch (const FieldError& error) {
            fail(currentPath_,
                 "field \"" + name + "\" (" + field->second.type + "): " + error.what());
        }
    }
}

void ObjectBuilder::deferObject(const std::string& path, std::function<void(Object&)> assign) {
    const bool relative = path == "." || path.rfind("./", 0) == 0;
    if (relative && !templateRoot_)
        throw FieldError("\"@./\" references work inside templates only");
    if (!relative && ignoreSceneReferences_) return;
    pending_.push_back({relative ? (path == "." ? "" : path.substr(2)) : path,
                        relative ? templateRoot_ : nullptr, std::move(assign), currentPath_});
}

std::shared_ptr<const Template> ObjectBuilder::findTemplate(const std::string& name) {
    try {
        return templates_.find(name);
    } catch (const SceneError& error) {
        throw FieldError(error.what());
    }
}

void ObjectBuilder::resolveReferences() {
    std::vector<PendingReference> pending;
    pending.swap(pending_);
    for (PendingReference& ref : pending) {
        Object* target = ref.relativeRoot ? (ref.path.empty() ? ref.relativeRoot
                                                              : ref.relativeRoot->find(ref.path))
                                          : scene_.find(ref.path);
        if (!target) fail(ref.jsonPath, "no object at \"" + ref.path + "\"");
        try {
            ref.assign(*target);
        } catch (const FieldError& error) {
            fail(ref.jsonPath, error.what());
        }
    }
}

}  // namespace longshot
