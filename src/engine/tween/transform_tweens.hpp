#pragma once
#include <functional>
#include <vector>

#include "engine/tween/catmull_rom_path.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class GameObject;

/// Shortest turns the least way to the end angle (350 → 10 goes up by 20); Full goes through every
/// degree in between (0 → 360 is one whole turn).
enum class RotateMode { Shortest, Full };

struct PathOptions {
  int resolution = 10;  ///< pieces per segment for measuring length
  bool orient = true;   ///< turn the object so its +x points along the path
};

namespace tweens {

// Moves of a game object's transform. Each tween is bound to the object and dies with it.
Tween Move(GameObject* object, Vec3 to, float duration);       ///< world position
Tween MoveLocal(GameObject* object, Vec3 to, float duration);  ///< local position
Tween MoveX(GameObject* object, float x, float duration);      ///< world x only
Tween MoveY(GameObject* object, float y, float duration);      ///< world y only
Tween MoveLocalX(GameObject* object, float x, float duration);
Tween MoveLocalY(GameObject* object, float y, float duration);
/// World rotation in degrees about z.
Tween Rotate(GameObject* object, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween RotateLocal(GameObject* object, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween Scale(GameObject* object, Vec3 to, float duration);  ///< local scale
Tween Scale(GameObject* object, float uniform, float duration);

/// Drives a plain value through a getter and setter (see To); target may be null.
Tween Value(Object* target, std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween Value(Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
Tween Value(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
Tween Value(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
/// An angle in degrees through a getter and setter, turned as mode says.
Tween Angle(Object* target, std::function<float()> get, std::function<void(float)> set, float to, float duration,
            RotateMode mode = RotateMode::Shortest);

/// Follows a Catmull-Rom curve through points (the first is where the move starts) at constant speed;
/// set receives each position and the heading in degrees (0 when not orienting). Over a
/// single point the tween just goes there.
Tween PathTo(Object* target, std::function<void(Vec3 position, float heading)> set, std::vector<Vec3> points,
             float duration, PathOptions options = {});
/// The world position of object along the path, turning it along the path when options.orient.
Tween Path(GameObject* object, std::vector<Vec3> points, float duration, PathOptions options = {});

}  // namespace tweens
}  // namespace engine
