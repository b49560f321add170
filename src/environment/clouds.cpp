/*
 * Keeps clouds drifting right in a band and brings them back at its edge with a new random speed.
 * CloudMove works in its parent's space around 0, while CloudSmartMove centres its band on the
 * main camera and can leave it at either side. A smart cloud may also hide on wrapping:
 * FixedUpdate then stands still until a delayed call reaches Reappear.
 */
#include "environment/clouds.hpp"

#include "core/app.hpp"
#include "core/mgr_tool.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"

namespace dino {

void CloudMove::Start() { speed_ = engine::Random::Range(MinSpeed, MaxSpeed); }

void CloudMove::Update() {
  engine::Transform& t = transform();
  t.SetLocalPosition(t.localPosition() + engine::Vec3{speed_ * engine::Time::delta, 0, 0});
  const float half = MoveWidth * 0.5f;
  if (t.localPosition().x > half) {
    t.SetLocalPosition({-half, t.localPosition().y, 0});
    speed_ = engine::Random::Range(MinSpeed, MaxSpeed);
  }
}

void CloudSmartMove::Start() {
  sprite_ = GetComponent<engine::SpriteRenderer>();
  speed_ = engine::Random::Range(MinSpeed, MaxSpeed);
  offset_ = engine::Random::Range(-6.0f, 11.0f);
  if (engine::Camera* camera = engine::Camera::Main()) {
    camera_ = &camera->gameObject();
    // Scales the band by the aspect ratio: 80 on a 16:9 screen becomes about 106.7. This
    // overwrites MoveWidth, so it must run once only.
    MoveWidth = MoveWidth / 1.3333334f * camera->aspect();
  }
}

void CloudSmartMove::PlaceAt(float x) {
  const engine::GameObject* camera = camera_.get();
  if (!camera) return;
  const engine::Vec3 c = camera->transform().position();
  // Height is taken from the camera at this moment plus the fixed offset_, so between wraps the
  // cloud does not follow the camera up or down.
  transform().SetPosition({x, c.y + offset_, transform().position().z});
  speed_ = engine::Random::Range(MinSpeed, MaxSpeed);
  transform().SetLocalScale(engine::Vec3{1, 1, 1} * engine::Random::Range(0.8f, 1.2f));
}

void CloudSmartMove::FixedUpdate() {
  const engine::GameObject* camera = camera_.get();
  if (hidden_ || !camera) return;
  transform().Translate({speed_ * engine::Time::delta, 0, 0});
  const float half = MoveWidth * 0.5f;
  const float cx = camera->transform().position().x;
  const float x = transform().position().x;
  // Placed exactly on the opposite edge, the cloud is not beyond half and so does not wrap again
  // at once.
  if (x - cx > half) PlaceAt(cx - half);
  else if (cx - x > half) PlaceAt(cx + half);
  else return;
  // Reached only on a wrap; a draw above 0.7 hides the cloud, about three wraps in ten.
  if (engine::Random::Range(0.0f, 1.0f) <= 1 - kHideChance) return;
  hidden_ = true;
  if (engine::SpriteRenderer* s = sprite_.get()) s->SetEnabled(false);
  if (MgrTool* tool = App::GetTool()) {
    engine::Handle<CloudSmartMove> self(this);
    tool->DelayCall(kHidden, this, [self] {
      if (CloudSmartMove* cloud = self.get()) cloud->Reappear();
    });
  }
}

void CloudSmartMove::Reappear() {
  hidden_ = false;
  if (engine::SpriteRenderer* s = sprite_.get()) s->SetEnabled(true);
  // The camera may have moved on during the wait, so the place is worked out afresh.
  if (const engine::GameObject* camera = camera_.get()) PlaceAt(camera->transform().position().x - MoveWidth * 0.5f);
}

}  // namespace dino
