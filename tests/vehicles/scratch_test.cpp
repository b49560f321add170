/*
 * Loads the car showcase and prints the car's position, rotation, velocity, back wheel and driver
 * as it settles, followed by the log; the result is meant to be read, not checked.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/scene_manager.hpp"
#include "support/engine_fixture.hpp"
#include "vehicles/car.hpp"
using namespace engine;
class Scratch : public testing_support::EngineTest {};
TEST_F(Scratch, ScratchCar) {
  eng().scenes().LoadScene("car_showcase");
  for (int i = 0; i < 12; ++i) {
    // The first sample comes after a single frame and the others ten apart, so the last is at
    // frame 111.
    Frames(i == 0 ? 1 : 10);
    GameObject* car = FindWithTag("Player");
    if (!car) { printf("no car\n"); continue; }
    auto* rb = car->GetComponent<Rigidbody2D>();
    auto* c = car->GetComponent<dino::Car>();
    printf("pos %.2f %.2f rot %.1f v %.2f %.2f back %.2f %.2f driver %d\n", car->transform().position().x, car->transform().position().y, rb->rotation(),
           rb->velocity().x, rb->velocity().y, c->backWheel->position().x, c->backWheel->position().y, c->GetDriver() != nullptr);
  }
  for (auto& l : log_->lines()) printf("LOG %s\n", l.c_str());
}
