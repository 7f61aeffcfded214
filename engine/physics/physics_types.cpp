/*
 * Binds content names to the collider types and their member pointers, one field each; both
 * concrete shapes name Collider as base, whose own entry carries center.
 */
#include "engine/physics/physics_types.h"

#include "engine/content/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Component<Collider>("Collider").Field("center", &Collider::center);
  types.Component<SphereCollider>("SphereCollider").Base<Collider>().Field("radius", &SphereCollider::radius);
  types.Component<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
}

}  // namespace engine
