#pragma once
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace dino {

/// A hanging stone of the sea levels: held still until the submarine passes under it, then it falls;
/// where it meets the submarine or an obstacle it fades and goes, and a big one bursts into its pieces
/// and shoves what it hit to the left. Copies dropped by a level script fall at once.
class Stalactite : public engine::Component {
public:
  bool big = false;
  float power = 1500;
  float volumn = 1;
  float pitch = 1;
  std::vector<std::string> escapeClips{"dt_stb_escape01", "dt_stb_escape02", "dt_stb_escape03", "dt_stb_escape04"};
  std::vector<std::string> crackClips{"dt_stb_crack01", "dt_stb_crack02", "dt_stb_crack03"};
  static constexpr float kFadeTime = 5;
  static constexpr float kLifeAfterLanding = 6;

  static void Describe(engine::Fields<Stalactite>& f) {
    f.Add("big", &Stalactite::big).Add("power", &Stalactite::power).Add("volumn", &Stalactite::volumn);
    f.Add("pitch", &Stalactite::pitch);
  }

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  /// Lets it fall, with one of its escape clips.
  void Fall();
  bool falling() const { return falling_; }
  bool landed() const { return landed_; }

private:
  void Land(const engine::Collision2D& collision);

  engine::Handle<engine::Rigidbody2D> body_;
  std::vector<engine::Handle<engine::Rigidbody2D>> pieces_;
  bool falling_ = false;
  bool landed_ = false;
  bool started_ = false;
};

}  // namespace dino
