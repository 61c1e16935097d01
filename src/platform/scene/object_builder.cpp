#include "platform/scene/object_builder.h"

#include <optional>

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
    // Deep nesting is a broken file, not a scene: refused before it can exhaust the stack.
    if (depth_ >= kMaxObjectDepth)
        fail(jsonPath, "objects nested more than " + std::to_string(kMaxObjectDepth) + " deep");
    ++depth_;

    Object* object = nullptr;
    if (description.contains("template")) {
        const Json& nameValue = description["template"];
        if (!nameValue.is_string()) fail(jsonPath + "/template", "expected a template name");
        const std::string name = nameValue.get<std::string>();
        for (const std::string& outer : placing_)
            if (outer == name) fail(jsonPath + "/template", placingCycle(name));
        std::shared_ptr<const JsonTemplate> source;
        try {
            source = templates_.find(name);
        } catch (const SceneError& error) {
            fail(jsonPath + "/template", error.what());
        }
        placing_.push_back(name);
        object = &buildTemplateRoot(source->description(), parent, source->file());
        placing_.pop_back();
    } else {
        object = &scene_.createObject("", parent);
    }
    applyObjectFields(description, *object, jsonPath);
    --depth_;
    return *object;
}

std::string ObjectBuilder::placingCycle(const std::string& name) const {
    std::string chain;
    for (const std::string& outer : placing_) chain += outer + " -> ";
    return "template \"" + name + "\" places itself (" + chain + name + ")";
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
        if (const Json* name = findMember(description, "name")) object.setName(readText(*name));
        if (const Json* tag = findMember(description, "tag")) object.tag = readText(*tag);
        // A layer is a bit of a 32-bit mask.
        if (const Json* layer = findMember(description, "layer"))
            object.layer = readInt(*layer, 0, 31);
        if (const Json* shown = findMember(description, "shown")) object.setShown(readBool(*shown));
    } catch (const FieldError& error) {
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
        if (!description["path"].is_string()) fail(jsonPath + "/path", "expected a path text");
        target = object.find(description["path"].get<std::string>());
        if (!target) fail(jsonPath + "/path", "the template has no object at this path");
    }
    static const Json kNoFields = Json::object();
    const Json* given = findMember(description, "fields");
    const Json& fields = given ? *given : kNoFields;
    std::optional<bool> enabled;
    if (description.contains("enabled")) {
        if (!description["enabled"].is_boolean())
            fail(jsonPath + "/enabled", "expected true or false");
        enabled = description["enabled"].get<bool>();
    }

    // Overrides change the template's component of that class when it has one.
    if (overriding) {
        if (Component* existing = target->componentByClassName(className)) {
            readFields(*info, fields, *existing, jsonPath + "/fields");
            if (enabled) existing->setEnabled(*enabled);
            return;
        }
    }
    std::unique_ptr<Component> component = registry_.make(className);
    readFields(*info, fields, *component, jsonPath + "/fields");
    // Switched before it joins its object, so that a component that starts switched off never
    // runs its hooks as if it were on.
    if (enabled) component->setEnabled(*enabled);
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
                        relative ? templateRoot_ : nullptr, std::move(assign), file_,
                        currentPath_});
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
        // Named against the file the reference was written in, a template's own included.
        if (!target) throw SceneError(ref.file, ref.jsonPath, "no object at \"" + ref.path + "\"");
        try {
            ref.assign(*target);
        } catch (const FieldError& error) {
            throw SceneError(ref.file, ref.jsonPath, error.what());
        }
    }
}

}  // namespace longshot
