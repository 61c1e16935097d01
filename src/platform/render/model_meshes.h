// Meshes for models built from primitives: the part hook that gives each shaped part of a
// person or rifle model a MeshRenderer of its shape, size, offset and colour.
#pragma once

namespace longshot {

class Object;
struct ModelPart;

void addPartMesh(Object& object, const ModelPart& part);

}  // namespace longshot
