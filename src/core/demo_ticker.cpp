/*
 * A routine launched in Start logs numbered ticks, while a separate component turns its object a
 * little each frame by rate times frame time.
 */
#include "core/demo_ticker.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"

namespace dino {

using engine::Log;

void DemoTicker::Start() {
  Log::Info(fmt::format("{} starts: {} ticks every {:.2f} s", gameObject().name(), count, interval));
  StartRoutine(Tick());
}

engine::Routine DemoTicker::Tick() {
  for (int i = 1; i <= count; ++i) {
    co_await engine::Seconds{interval};
    std::string where;
    // The handle is resolved after each wait, so a watched object that has gone merely drops out
    // of the message.
    if (auto* w = watched.get()) where = fmt::format(", {} at {:.1f} deg", w->name(), w->transform().rotation());
    Log::Info(fmt::format("{} {} at {:.2f} s: draw {}{}", label, i, engine::Time::time, engine::Random::Range(0, 100), where));
  }
  Log::Info(fmt::format("{} done after {} ticks", gameObject().name(), count));
}

void DemoSpinner::Update() {
  auto& t = transform();
  t.SetLocalRotation(engine::math::WrapDegrees(t.localRotation() + degreesPerSecond * engine::Time::delta));
}

}  // namespace dino
