/*
 * Runs one strike's rockfall as a coroutine that makes a stone, sets it falling and sleeps before
 * the next.
 */
#include "level/stalagmite_drop.hpp"

#include "engine/content/content_reader.hpp"
#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"
#include "environment/stalactite.hpp"

namespace dino {

engine::Routine DropStalagmites(StalagmiteDrop drop) {
  if (drop.stalagmite.empty()) co_return;
  for (int i = 0; i < drop.count; ++i) {
    const float x = engine::Random::Range(drop.leftDown.x, drop.rightUp.x);
    const float y = engine::Random::Range(drop.leftDown.y, drop.rightUp.y);
    if (engine::GameObject* stone = engine::Instantiate(drop.stalagmite, engine::Vec3{x, y, 0}, 0, nullptr))
      if (Stalactite* s = stone->GetComponent<Stalactite>()) s->Fall();
    // The wait follows the last stone too: count 3 and interval 0.5 drop stones at 0, 0.5 and 1 s
    // and end at 1.5 s.
    co_await engine::Seconds{drop.interval};
  }
}

}  // namespace dino
