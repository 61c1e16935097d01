// Model part meshes.
#include "platform/render/model_meshes.h"

#include "platform/animation/model.h"
#include "platform/core/object.h"
#include "platform/render/mesh_renderer.h"

namespace longshot {

// Turns a model part's shape into a MeshRenderer on the given object, copying size, offset and
// colour. PrimitiveShape::None returns before anything is added, so such an object gets no mesh.
// The switch has no default, so a shape without a case would come out as a box.
void addPartMesh(Object& object, const ModelPart& part) {
    Primitive primitive = Primitive::Box;
    switch (part.shape) {
        case PrimitiveShape::None:
            return;
        case PrimitiveShape::Box:
            primitive = Primitive::Box;
            break;
        case PrimitiveShape::Sphere:
            primitive = Primitive::Sphere;
            break;
        case PrimitiveShape::Capsule:
            primitive = Primitive::Capsule;
            break;
        case PrimitiveShape::Cylinder:
            primitive = Primitive::Cylinder;
            break;
    }
    auto& mesh = object.add<MeshRenderer>();
    mesh.setClassName("MeshRenderer");
    mesh.primitive = primitive;
    mesh.size = part.size;
    mesh.center = part.offset;
    mesh.color = part.colour;
}

}  // namespace longshot
