#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
// World values are computed once and cached: a read checks that its own local values and its parent's
// world values are those the cache was made from (a stamp each transform bumps when it recomputes), so
// moving, turning or re-parenting anything refreshes exactly the subtree below it on its next read.
//
//   t->SetParent(other, /*worldPositionStays=*/false);
//   t->Rotate({0, 90, 0});                    // own space
//   t->RotateAround(sun, kUp, 10);            // about a point and world axis
//   t->LookAt(target);
#include <cstdint>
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

  // The local fields are plain members that many callers (and content reflection) write directly,
  // so the cache keeps the values it was made from and compares them instead of relying on setters.
  // Copies of a transform start with an empty cache.
  struct WorldCache {
    WorldCache() = default;
    WorldCache(const WorldCache&) {}
    WorldCache& operator=(const WorldCache&) {
      valid = false;
      return *this;
    }
    bool valid = false;
    bool hasInverse = false;
    uint64_t stamp = 0;        // bumped on every recomputation
    uint64_t parentStamp = 0;  // the parent's stamp when computed
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    Mat4 matrix{1}, inverse{1};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
  };
  const WorldCache& World() const;
  bool WorldIsCurrent(const WorldCache* parentWorld) const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable WorldCache world_;
};

// The world matrix by composing the parent chain on every call, without the cache: the reference
// that tests and benchmarks compare the cached values with.
Mat4 LocalToWorldByWalk(const Transform& t);

}  // namespace engine
