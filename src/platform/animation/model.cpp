/*
 * Turns a model file into a checked tree of parts, and that tree into scene objects. loadModel
 * passes the parsed JSON to a ModelReader, whose readParts and readPart call each other down the
 * tree, handing on the JSON path of the spot being read. The first mistake throws, so a caller
 * gets either a whole Model or an exception. buildModel then walks the finished tree, creating
 * every parent before its children, and adds the animation player only after the parts exist.
 */
#include "platform/animation/model.h"

#include <algorithm>

#include "platform/animation/animation_player.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/json_file.h"
#include "platform/scene/json_value.h"
#include "platform/scene/scene_error.h"

namespace longshot {

namespace {

using Json = nlohmann::json;

// Keeps only the file name between calls. A missing optional key gives its default, but a key of
// the wrong type is an error, so a bad value is not silently replaced.
class ModelReader {
public:
    explicit ModelReader(std::string file) : file_(std::move(file)) {}

    Model read(const Json& document) {
        if (!document.is_object()) fail("", "expected a model description");
        Model model;
        model.name = text(document, "name", "");
        if (model.name.empty()) fail("/name", "a model needs a name");
        if (document.contains("animation")) model.animation = readAnimation(document["animation"]);
        if (!document.contains("parts") || !document["parts"].is_array())
            fail("/parts", "expected a list of parts");
        model.parts = readParts(document["parts"], "/parts");
        // Optional settings may be left out, so without this check a misspelled "animations" would
        // quietly load a model with no animation.
        for (const auto& [key, value] : document.items())
            if (key != "name" && key != "animation" && key != "parts")
                fail("/" + key, "unknown model setting");
        return model;
    }

private:
    // Callers rely on this not returning: readShape ends with it in place of a return value, and
    // the others go on as if their check had passed.
    [[noreturn]] void fail(const std::string& path, const std::string& message) const {
        throw SceneError(file_, path, message);
    }

    // Gives an empty text both for a missing key and for "", so callers need just one test for
    // empty.
    std::string text(const Json& object, const std::string& key, const std::string& path) const {
        if (!object.contains(key)) return {};
        if (!object[key].is_string()) fail(path + "/" + key, "expected a text");
        return object[key].get<std::string>();
    }

    glm::vec3 vector(const Json& object, const std::string& key, glm::vec3 fallback,
                     const std::string& path) const {
        if (!object.contains(key)) return fallback;
        const Json& value = object[key];
        if (!value.is_array() || value.size() != 3) fail(path + "/" + key, "expected [x, y, z]");
        glm::vec3 read;
        // A number that can't be read is reported again through fail, which adds the file and the
        // JSON path, such as /parts/0/size.
        try {
            for (int i = 0; i < 3; ++i) read[i] = readFloat(value[i]);
        } catch (const FieldError& error) {
            fail(path + "/" + key, std::string("expected [x, y, z]: ") + error.what());
        }
        return read;
    }

    ModelAnimation readAnimation(const Json& description) const {
        if (!description.is_object()) fail("/animation", "expected {\"clipSet\": ...}");
        ModelAnimation animation;
        animation.clipSet = text(description, "clipSet", "/animation");
        animation.defaultClip = text(description, "defaultClip", "/animation");
        if (description.contains("playOnShow")) {
            if (!description["playOnShow"].is_boolean())
                fail("/animation/playOnShow", "expected true or false");
            animation.playOnShow = description["playOnShow"].get<bool>();
        }
        if (animation.clipSet.empty()) fail("/animation/clipSet", "names no clip set");
        return animation;
    }

    // The top list has depth 0 and each "children" list one more, so depth 64 is still read and 65
    // is refused. The path grows alongside: the second child of the first part is
    // /parts/0/children/1.
    std::vector<ModelPart> readParts(const Json& list, const std::string& path,
                                     int depth = 0) const {
        // Refused before deep nesting can exhaust the stack.
        if (depth > kMaxPartDepth)
            fail(path, "parts nested more than " + std::to_string(kMaxPartDepth) + " deep");
        std::vector<ModelPart> parts;
        for (std::size_t i = 0; i < list.size(); ++i)
            parts.push_back(readPart(list[i], path + "/" + std::to_string(i), depth));
        return parts;
    }

    ModelPart readPart(const Json& description, const std::string& path, int depth) const {
        static const char* const kKeys[] = {"name",   "position", "rotation", "shape",   "size",
                                            "offset", "colour",   "collider", "children"};
        if (!description.is_object()) fail(path, "expected a part");
        for (const auto& [key, value] : description.items())
            if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
                fail(path + "/" + key, "unknown part setting");
        ModelPart part;
        part.name = text(description, "name", path);
        if (part.name.empty()) fail(path + "/name", "a part needs a name");
        // The fallback is the part's own initial value, so the defaults live in ModelPart alone: a
        // part without "size" keeps 1 on each axis.
        part.position = vector(description, "position", part.position, path);
        part.rotation = vector(description, "rotation", part.rotation, path);
        part.shape = readShape(text(description, "shape", path), path + "/shape");
        part.size = vector(description, "size", part.size, path);
        part.offset = vector(description, "offset", part.offset, path);
        if (description.contains("colour")) {
            try {
                part.colour = parseColor(description["colour"]);
            } catch (const FieldError& error) {
                fail(path + "/colour", error.what());
            }
        }
        part.colliderTag = text(description, "collider", path);
        if (!part.colliderTag.empty() && part.shape == PrimitiveShape::None)
            fail(path + "/collider", "a collider needs a shape");
        if (description.contains("children")) {
            if (!description["children"].is_array())
                fail(path + "/children", "expected a list of parts");
            part.children = readParts(description["children"], path + "/children", depth + 1);
        }
        return part;
    }

    // An empty name means the key was left out and gives a marker without shape. Matching is
    // exact, so "Box" is refused.
    PrimitiveShape readShape(const std::string& name, const std::string& path) const {
        if (name.empty() || name == "none") return PrimitiveShape::None;
        if (name == "box") return PrimitiveShape::Box;
        if (name == "sphere") return PrimitiveShape::Sphere;
        if (name == "capsule") return PrimitiveShape::Capsule;
        if (name == "cylinder") return PrimitiveShape::Cylinder;
        fail(path, "expected \"box\", \"sphere\", \"capsule\", \"cylinder\" or \"none\"");
    }

    static constexpr int kMaxPartDepth = 64;
    std::string file_;
};

// Searches depth first: a part, then everything below it, then its next sibling. With duplicate
// names the first in that order wins, even if a later one sits higher in the tree. The pointer
// refers into the given vectors and is valid only while they stay unchanged.
const ModelPart* findIn(const std::vector<ModelPart>& parts, const std::string& name) {
    for (const ModelPart& part : parts) {
        if (part.name == name) return &part;
        if (const ModelPart* found = findIn(part.children, name)) return found;
    }
    return nullptr;
}

// The hook runs once the object has its position, rotation and tag, but before its children exist.
// Size and offset are not applied to the object, so they don't scale or shift the children; the
// hook gets them with the part.
void buildPart(Scene& scene, const ModelPart& part, Object& parent, const ModelPartHook& onPart) {
    Object& object = scene.createObject(part.name, &parent);
    object.setLocalPosition(part.position);
    object.setLocalEulerAngles(part.rotation);
    if (!part.colliderTag.empty()) object.tag = part.colliderTag;
    if (onPart) onPart(object, part);
    for (const ModelPart& child : part.children) buildPart(scene, child, object, onPart);
}

}  // namespace

const ModelPart* Model::findPart(const std::string& partName) const {
    return findIn(parts, partName);
}

Model loadModel(const std::string& file) {
    return ModelReader(file).read(readJsonFile(file));
}

Object& buildModel(Scene& scene, const Model& model, Object* parent, const ModelPartHook& onPart) {
    Object& root = scene.createObject(model.name, parent);
    for (const ModelPart& part : model.parts) buildPart(scene, part, root, onPart);
    // Added last and set up first: in a running scene it plays on show as it is added.
    if (model.animation) {
        auto player = std::make_unique<AnimationPlayer>();
        player->setClassName("AnimationPlayer");
        player->clipSet = model.animation->clipSet;
        player->defaultClip = model.animation->defaultClip;
        player->playOnShow = model.animation->playOnShow;
        // The root takes over the player here, so `player` is empty afterwards and must not be
        // used.
        root.addComponent(std::move(player));
    }
    return root;
}

}  // namespace longshot
