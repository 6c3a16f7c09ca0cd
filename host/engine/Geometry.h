#pragma once

// Single-precision geometry for presentation. The simulation uses the kit's fixed-point types.
namespace NkHost {

struct Vector2 {
  float x = 0, y = 0;

  friend constexpr bool operator==(Vector2, Vector2) = default;
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  friend constexpr bool operator==(Vector3, Vector3) = default;
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float b) { return {a.x * b, a.y * b, a.z * b}; }
  /// Component by component.
  friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Ray {
  Vector3 origin, direction;
};

/// A rotation, as a unit quaternion. The default is none.
struct Quaternion {
  Vector3 axis;
  float w = 1;

  constexpr Quaternion Inverse() const { return {axis * -1.0f, w}; }

  friend constexpr bool operator==(Quaternion, Quaternion) = default;
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {b.axis * a.w + a.axis * b.w + Cross(a.axis, b.axis), a.w * b.w - Dot(a.axis, b.axis)};
  }
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 t = Cross(q.axis, v) * 2.0f;
    return v + t * q.w + Cross(q.axis, t);
  }
};

/// Where something is, which way it faces and how large it is.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1, 1, 1};

  /// From this pose's own space into the one it is given in.
  constexpr Vector3 Apply(Vector3 point) const { return position + rotation * (point * scale); }
  constexpr Pose Apply(const Pose& inner) const {
    return {Apply(inner.position), rotation * inner.rotation, scale * inner.scale};
  }

  /// The other way. Along an axis of scale 0 everything comes out at 0.
  constexpr Vector3 Unapply(Vector3 point) const {
    return (rotation.Inverse() * (point - position)) * Unscale();
  }
  constexpr Pose Unapply(const Pose& outer) const {
    return {Unapply(outer.position), rotation.Inverse() * outer.rotation, outer.scale * Unscale()};
  }

 private:
  constexpr Vector3 Unscale() const {
    const auto invert = [](float factor) { return factor == 0 ? 0 : 1 / factor; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
  }
};

}  // namespace NkHost
