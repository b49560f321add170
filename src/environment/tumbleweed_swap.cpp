/*
 * Creates a tumbleweed and pushes it left each time a timer reaches the interval. The timer runs
 * only while rolling is on and keeps its value in between.
 */
#include "environment/tumbleweed_swap.hpp"

#include "engine/content/content_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/time/time.hpp"

namespace dino {

void TumbleweedSwap::Update() {
  if (!rolling_) return;
  timer_ += engine::Time::delta;
  if (timer_ < static_cast<float>(interval_)) return;
  timer_ = 0;
  // The first roll waits the 4 s that interval_ starts with; later waits are drawn here.
  interval_ = engine::Random::Range(5, 30);
  Roll();
  // The index moves on even after a skipped roll, so one bad entry doesn't hold up the other.
  index_ = index_ <= 0 ? index_ + 1 : index_ - 1;
}

void TumbleweedSwap::Roll() {
  auto i = static_cast<std::size_t>(index_);
  // The index alternates 0, 1, 0...: both lists need two entries; a short list skips that roll.
  if (i >= tumbleWeed.size() || i >= startPos.size() || !startPos[i]) {
    engine::Log::Warning("TumbleweedSwap on '" + gameObject().name() + "' has no tumbleweed or start place " +
                         std::to_string(index_));
    return;
  }
  engine::GameObject* weed = engine::Instantiate(tumbleWeed[i], startPos[i]->transform().position(), 0, &gameObject());
  if (!weed) return;
  if (auto* body = weed->GetComponent<engine::Rigidbody2D>()) {
    body->AddTorque(static_cast<float>(power));
    body->AddForce(engine::Vec2{-1, 0} * static_cast<float>(power));
  }
}

}  // namespace dino
