/*
 * Hit-tests a rectangle by following a ray from the screen point to the rectangle's plane, then
 * taking the hit into local space, where the unscaled size applies.
 */
#include "host/engine/RectTransform.h"

#include <cmath>

#include "host/engine/Camera.h"

namespace NkHost {

std::optional<Vector3> RectTransform::ProjectScreenPoint(Vector2 screenPoint,
                                                         const Handle<Camera>& camera) const {
  constexpr Vector3 FORWARD{0, 0, 1};
  constexpr float EDGE_ON = 1e-6f;

  const Ray ray =
      camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint.x, screenPoint.y, 0}, FORWARD};
  const Pose pose = World();
  const Vector3 normal = pose.rotation * FORWARD;
  const float approach = Dot(ray.direction, normal);
  if (std::abs(approach) < EDGE_ON) return std::nullopt;
  // The quotient is the distance along the ray. From z 0 in direction (0, 0, 1) to an unrotated
  // plane at z 5 it is 5 / 1.
  return ray.origin + ray.direction * (Dot(pose.position - ray.origin, normal) / approach);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Handle<Camera>& camera) const {
  const std::optional<Vector3> point = ProjectScreenPoint(screenPoint, camera);
  const Pose pose = World();
  if (!point || pose.scale.x == 0 || pose.scale.y == 0) return false;
  const Vector3 inside = pose.Unapply(*point);
  // The edges count as inside: a width of 100 accepts x from -50 to 50.
  return std::abs(inside.x) <= size.x / 2 && std::abs(inside.y) <= size.y / 2;
}

}  // namespace NkHost
