/*
 * Turns JSON descriptions into scene objects with their components and children. Building creates
 * an empty object or a copy of a template, applies the description's members to it, and recurses
 * for the children; component fields are read through the class tables, with the builder itself as
 * their load context. References to other objects are only queued meanwhile, so resolveReferences
 * has to run once the objects they name exist. The nesting depth, the templates being placed, the
 * current template root and the file named in errors are shared state, which a level sets for the
 * levels below and puts back as it returns.
 */
#include "platform/scene/object_builder.h"

#include <optional>

#include "platform/core/space.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/template_library.h"

namespace longshot {

namespace {

// The members an object description may have, in one pass over them: a description is read
// many times (a template for every copy), so each member is looked up once.
struct ObjectMembers {
    const Json* name = nullptr;
    const Json* tag = nullptr;
    const Json* shown = nullptr;
    const Json* layer = nullptr;
    const Json* position = nullptr;
    const Json* rotation = nullptr;
    const Json* scale = nullptr;
    const Json* components = nullptr;
    const Json* children = nullptr;
    const Json* placedTemplate = nullptr;
    const std::string* unknown = nullptr;  // the first key that is none of these
};

// The pointers lead into `description`, which has to outlive the result. A member that is absent
// stays null, which the caller takes as "leave this as it is".
ObjectMembers objectMembers(const Json& description) {
    ObjectMembers m;
    for (auto it = description.begin(); it != description.end(); ++it) {
        // As a view, so that a key of another length is told apart without comparing letters.
        const std::string_view key = it.key();
        const Json* value = &*it;
        if (key == "name")
            m.name = value;
        else if (key == "tag")
            m.tag = value;
        else if (key == "shown")
            m.shown = value;
        else if (key == "layer")
            m.layer = value;
        else if (key == "position")
            m.position = value;
        else if (key == "rotation")
            m.rotation = value;
        else if (key == "scale")
            m.scale = value;
        else if (key == "components")
            m.components = value;
        else if (key == "children")
            m.children = value;
        else if (key == "template")
            m.placedTemplate = value;
        else if (!m.unknown)
            m.unknown = &it.key();
    }
    return m;
}

struct ComponentMembers {
    const Json* className = nullptr;
    const Json* fields = nullptr;
    const Json* enabled = nullptr;
    const Json* path = nullptr;
    const std::string* unknown = nullptr;
};

ComponentMembers componentMembers(const Json& description) {
    ComponentMembers m;
    for (auto it = description.begin(); it != description.end(); ++it) {
        const std::string_view key = it.key();
        const Json* value = &*it;
        if (key == "class")
            m.className = value;
        else if (key == "fields")
            m.fields = value;
        else if (key == "enabled")
            m.enabled = value;
        else if (key == "path")
            m.path = value;
        else if (!m.unknown)
            m.unknown = &it.key();
    }
    return m;
}

// The codec asks for a load context, but a vector holds no references, so a context that does
// nothing will do.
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

// The path is kept as a chain of nodes on the stack and written out only when an error or a queued
// reference needs it, so that a load without errors makes few strings. Below a root with an empty
// name, item 2 of "components", then "fields", then "speed" gives "/components/2/fields/speed".
std::string ObjectBuilder::JsonPath::text() const {
    std::string up = parent ? parent->text() : std::string();
    if (!parent) return std::string(name);
    up += '/';
    up += name;
    if (listed) up += '/' + std::to_string(index);
    return up;
}

ObjectBuilder::ObjectBuilder(Scene& scene, const ClassRegistry& registry,
                             TemplateLibrary& templates, std::string file)
    : scene_(scene), registry_(registry), templates_(templates), file_(std::move(file)) {}

void ObjectBuilder::fail(const JsonPath& jsonPath, const std::string& message) const {
    throw SceneError(file_, jsonPath.text(), message);
}

Object& ObjectBuilder::build(const Json& description, Object* parent, const std::string& jsonPath) {
    // The given text becomes the root of the chain, to which the paths of everything below are
    // added.
    return build(description, parent, JsonPath{nullptr, jsonPath});
}

Object& ObjectBuilder::build(const Json& description, Object* parent, const JsonPath& jsonPath) {
    if (!description.is_object()) fail(jsonPath, "an object description is a JSON object");
    // Deep nesting is a broken file, not a scene: refused before it can exhaust the stack.
    if (depth_ >= kMaxObjectDepth)
        fail(jsonPath, "objects nested more than " + std::to_string(kMaxObjectDepth) + " deep");
    // Levels inside templates count as well: when a template is placed as the third nested object,
    // the children of its root are on the fourth level.
    ++depth_;

    Object* object = nullptr;
    const auto placed = description.find("template");
    if (placed != description.end()) {
        const JsonPath at{&jsonPath, "template"};
        if (!placed->is_string()) fail(at, "expected a template name");
        const std::string& name = placed->get_ref<const std::string&>();
        // Only templates still being placed are compared, so the same template may be placed many
        // times side by side, but not inside itself.
        for (const std::string& outer : placing_)
            if (outer == name) fail(at, placingCycle(name));
        std::shared_ptr<const JsonTemplate> source;
        try {
            source = templates_.find(name);
        } catch (const SceneError& error) {
            // Reported where the template is placed, with the template's own error as the message.
            fail(at, error.what());
        }
        placing_.push_back(name);
        // The template is applied in full before this description is, so the members read below
        // override what the template set.
        object = &buildTemplateRoot(source->description(), parent, source->file());
        placing_.pop_back();
    } else {
        // Created without a name; applyObjectFields refuses the object if the description gives
        // none.
        object = &scene_.createObject("", parent);
    }
    applyObjectFields(description, *object, jsonPath);
    --depth_;
    return *object;
}

// When A places B and B places A again, the message ends in "(A -> B -> A)".
std::string ObjectBuilder::placingCycle(const std::string& name) const {
    std::string chain;
    for (const std::string& outer : placing_) chain += outer + " -> ";
    return "template \"" + name + "\" places itself (" + chain + name + ")";
}

Object& ObjectBuilder::buildTemplateRoot(const Json& description, Object* parent,
                                         const std::string& file) {
    if (description.contains("template"))
        fail(JsonPath{}, "a template's root cannot be a template");
    // Templates can be placed inside templates, so the outer root and file are kept and put back:
    // "./" references and errors belong to the innermost template being read.
    Object* const outerRoot = templateRoot_;
    std::string outerFile = std::move(file_);
    file_ = file;
    // The root exists before its components read their fields, so "@./" works inside it.
    Object& root = scene_.createObject("", parent);
    templateRoot_ = &root;
    applyObjectFields(description, root, JsonPath{});
    // Put back before the caller applies its overrides, so a "./" reference written in an override
    // starts at the root of the template that contains the override, not at the one just placed.
    templateRoot_ = outerRoot;
    file_ = std::move(outerFile);
    return root;
}

void ObjectBuilder::applyObjectFields(const Json& description, Object& object,
                                      const JsonPath& jsonPath) {
    if (!description.is_object()) fail(jsonPath, "an object description is a JSON object");
    const ObjectMembers m = objectMembers(description);
    // A misspelt key stops the load before any member is applied, instead of being passed over.
    if (m.unknown)
        fail(JsonPath{&jsonPath, *m.unknown}, "unknown object key \"" + *m.unknown + "\"");

    const bool placed = m.placedTemplate != nullptr;
    try {
        if (m.name) object.setName(readText(*m.name));
        if (m.tag) object.tag = readText(*m.tag);
        // A layer is a bit of a 32-bit mask.
        if (m.layer) object.layer = readInt(*m.layer, 0, 31);
        if (m.shown) object.setShown(readBool(*m.shown));
    } catch (const FieldError& error) {
        fail(jsonPath, std::string("bad name, tag, layer or shown: ") + error.what());
    }
    try {
        if (m.position) object.setLocalPosition(readVector3(*m.position));
        if (m.rotation) object.setLocalEulerAngles(readVector3(*m.rotation));
        if (m.scale) object.setLocalScale(readVector3(*m.scale));
    } catch (const FieldError& error) {
        fail(jsonPath, std::string("transform: ") + error.what());
    }
    // Checked after the name was applied, so a placed template may leave its name to the
    // template's root.
    if (object.name().empty()) fail(jsonPath, "an object needs a name");

    if (m.components) {
        if (!m.components->is_array()) fail({&jsonPath, "components"}, "expected a list");
        // `placed` lets the components of a placed template change those it already has; for a
        // plain object each entry adds a component.
        for (std::size_t i = 0; i < m.components->size(); ++i)
            applyComponent((*m.components)[i], object, {&jsonPath, "components", i, true}, placed);
    }
    if (m.children) {
        if (!m.children->is_array()) fail({&jsonPath, "children"}, "expected a list");
        // Children listed beside "template" are added as new objects under the copy. They do not
        // change the template's own children, which are reached through a component's "path".
        for (std::size_t i = 0; i < m.children->size(); ++i)
            build((*m.children)[i], &object, JsonPath{&jsonPath, "children", i, true});
    }
}

// Adds a component to the object or, when overriding, changes the one of the same class that the
// target already has. An override whose class the target lacks falls through to the end and is
// added like any other.
void ObjectBuilder::applyComponent(const Json& description, Object& object,
                                   const JsonPath& jsonPath, bool overriding) {
    if (!description.is_object()) fail(jsonPath, "a component needs a \"class\"");
    const ComponentMembers m = componentMembers(description);
    if (!m.className || !m.className->is_string()) fail(jsonPath, "a component needs a \"class\"");
    if (m.unknown) fail({&jsonPath, *m.unknown}, "unknown component key \"" + *m.unknown + "\"");

    const std::string& className = m.className->get_ref<const std::string&>();
    const ClassInfo* info = registry_.find(className);
    if (!info) fail({&jsonPath, "class"}, "unknown class \"" + className + "\"");

    Object* target = &object;
    if (m.path) {
        const JsonPath at{&jsonPath, "path"};
        if (!overriding) fail(at, "\"path\" is for overrides of a placed template");
        if (!m.path->is_string()) fail(at, "expected a path text");
        // The path starts at the placed object, so an override can reach objects deep inside the
        // copy.
        target = object.find(m.path->get_ref<const std::string&>());
        if (!target) fail(at, "the template has no object at this path");
    }
    // Left empty when the key is absent, so an override that does not mention "enabled" keeps the
    // template's setting.
    std::optional<bool> enabled;
    if (m.enabled) {
        if (!m.enabled->is_boolean()) fail({&jsonPath, "enabled"}, "expected true or false");
        enabled = m.enabled->get<bool>();
    }

    const JsonPath fieldsAt{&jsonPath, "fields"};
    // Overrides change the template's component of that class when it has one.
    if (overriding) {
        if (Component* existing = target->componentByClassName(className)) {
            readFields(*info, m.fields, *existing, fieldsAt);
            if (enabled) existing->setEnabled(*enabled);
            return;
        }
    }
    // Made from the class entry found above, which spares a second look-up by name.
    std::unique_ptr<Component> component = info->make();
    component->setClassName(info->name);
    readFields(*info, m.fields, *component, fieldsAt);
    // Switched before it joins its object, so that a component that starts switched off never
    // runs its hooks as if it were on.
    if (enabled) component->setEnabled(*enabled);
    // Added only after its fields were read, so a component with a bad field never joins the
    // object.
    target->addComponent(std::move(component));
}

// Sets only the fields that are named; the others keep the values the component was made with or
// the template gave it.
void ObjectBuilder::readFields(const ClassInfo& info, const Json* fields, Component& component,
                               const JsonPath& jsonPath) {
    if (!fields) return;
    if (!fields->is_object()) fail(jsonPath, "expected an object of field values");
    // The JSON library keeps object keys sorted, so fields are set in the order of their names,
    // not in the order of the file: "maxValue" comes before "minValue" even when written after it.
    // A setter cannot count on the file's order.
    for (auto it = fields->begin(); it != fields->end(); ++it) {
        const std::string& name = it.key();
        const JsonPath at{&jsonPath, name};
        const FieldInfo* field = info.findField(name);
        if (!field) fail(at, "class " + info.name + " has no field \"" + name + "\"");
        // Lets deferObject, called from inside the read, tell which field a reference belongs to.
        // It points at a local of this loop, so it is of use only during this one read.
        currentPath_ = &at;
        try {
            field->read(component, *it, *this);
        } catch (const FieldError& error) {
            fail(at, "field \"" + name + "\" (" + field->type + "): " + error.what());
        }
        currentPath_ = nullptr;
    }
}

// Queues a reference instead of looking it up, as its object may come later in the file. "." means
// the template's root and is stored as an empty path; "./Arm/Hand" is stored as "Arm/Hand" with
// that root; other paths are looked up from the scene.
void ObjectBuilder::deferObject(const std::string& path, std::function<void(Object&)> assign) {
    const bool relative = path == "." || path.rfind("./", 0) == 0;
    if (relative && !templateRoot_)
        throw FieldError("\"@./\" references work inside templates only");
    // The reference is dropped without an error, and its assign function never runs.
    if (!relative && ignoreSceneReferences_) return;
    // Root, file and path text are taken now, because by the time the reference is resolved the
    // builder has moved on to other objects and files.
    pending_.push_back({relative ? (path == "." ? "" : path.substr(2)) : path,
                        relative ? templateRoot_ : nullptr, std::move(assign), file_,
                        currentPath_ ? currentPath_->text() : std::string()});
}

std::shared_ptr<const Template> ObjectBuilder::findTemplate(const std::string& name) {
    try {
        return templates_.find(name);
    } catch (const SceneError& error) {
        // Changed into a FieldError so that readFields adds the field's name, type and path to the
        // message.
        throw FieldError(error.what());
    }
}

void ObjectBuilder::resolveReferences() {
    std::vector<PendingReference> pending;
    // The queue is emptied before any assign function runs, so one that defers a further reference
    // does not disturb this loop; that reference waits for the next call.
    pending.swap(pending_);
    for (PendingReference& ref : pending) {
        // An empty path with a root is the root itself. The root is held by pointer, so the
        // template's copy has to exist until its references are resolved.
        Object* target = ref.relativeRoot ? (ref.path.empty() ? ref.relativeRoot
                                                              : ref.relativeRoot->find(ref.path))
                                          : scene_.find(ref.path);
        // Named against the file the reference was written in, a template's own included.
        if (!target) throw SceneError(ref.file, ref.jsonPath, "no object at \"" + ref.path + "\"");
        try {
            // The assign function may refuse the object it is given; the error then names the
            // place where the reference was written.
            ref.assign(*target);
        } catch (const FieldError& error) {
            throw SceneError(ref.file, ref.jsonPath, error.what());
        }
    }
}

}  // namespace longshot
