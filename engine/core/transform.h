#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
// World values are computed from the parent chain when read.
//
//   t->SetParent(other, /*worldPositionStays=*/false);
//   t->Rotate({0, 90, 0});                    // own space
//   t->RotateAround(sun, kUp, 10);            // about a point and world axis
//   t->LookAt(target);
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
 public:
  Transform() { wantsUpdate = false; }

  // Local placement.
  Vec3 localPosition{0, 0, 0};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1, 1, 1};

  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation); }
  void set_localEulerAngles(const Vec3& e) { localRotation = QuatFromEuler(e); }

  // World placement.
  Vec3 position() const;
  void set_position(const Vec3& p);
  Quat rotation() const;
  void set_rotation(const Quat& q);
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void set_eulerAngles(const Vec3& e) { set_rotation(QuatFromEuler(e)); }
  Vec3 lossyScale() const;
  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 right() const { return rotation() * kRight; }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world placement when worldPositionStays, else keeps the local values.
  void SetParent(Transform* p, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const { return (i >= 0 && i < childCount()) ? children_[i] : nullptr; }
  Transform* Find(const std::string& childName) const;  // direct child by name, or "a/b" path
  Transform* root();
  bool IsChildOf(const Transform* t) const;  // true for itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();   // "bring to front": drawn last among siblings
  void SetAsFirstSibling();
  void DetachChildren();

  // Motion.
  void Translate(const Vec3& delta, Space space = Space::Self);
  void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& worldPoint, const Vec3& worldUp = kUp);
  void LookAt(const Transform* target, const Vec3& worldUp = kUp);

  // Conversions between local and world space.
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const;         // rotation only
  Vec3 InverseTransformDirection(const Vec3& d) const;
  Vec3 TransformVector(const Vec3& v) const;            // rotation and scale

 private:
  friend class GameObject;
  friend class World;
  void AttachTo(Transform* p, int index = -1);
  void Detach();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
