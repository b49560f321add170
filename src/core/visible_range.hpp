#pragma once
#include <string>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace dino {

/// Uses its own renderer's bounds as a region: while a camera sees the region its target is active,
/// otherwise the target is off. With isFollow the region keeps its first-frame distance to the target.
/// Its name shows the state in the hierarchy: "( 0 0 )   name" seen, "( -  - )   name" unseen.
class VisibleRange : public engine::Component {
public:
  engine::Handle<engine::GameObject> _Target;
  bool isFollow = false;
  engine::Vec3 _Offset{};
  std::string _BaseName;

  static void Describe(engine::Fields<VisibleRange>& f) {
    f.Add("_Target", &VisibleRange::_Target).Add("isFollow", &VisibleRange::isFollow);
  }

  /// The scene's "Visible Root", made by the first VisibleRange that starts in it.
  static engine::GameObject* VisibleRoot();

  void Start() override;
  void Update() override;
  void OnBecameVisible() override { Apply(true); }
  void OnBecameInvisible() override { Apply(false); }

private:
  bool RendererVisible() const;
  void Rename(bool visible);
  void Apply(bool visible);
};

}  // namespace dino
