#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/object/math.hpp"

namespace dino {

/// The side of a FillSprite that stays put; the opposite edge follows the tracked point.
enum class BorderSide : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace dino

template <> struct engine::EnumNames<dino::BorderSide> {
  static constexpr bool defined = true;
  static constexpr const char* names[] = {"Left", "Right", "Top", "Bottom"};
};

namespace dino {

/// A picture on a flat quad (the object's MeshRenderer) cropped so that one side stays fixed while the
/// opposite edge sits at a tracked transform: a bar that fills and empties as something moves along
/// it. The picture is cut, never stretched. The object is assumed to be neither rotated nor scaled.
class FillSprite : public engine::Component {
public:
  BorderSide _FixedBorder = BorderSide::Left;
  std::string _Tex;                          ///< art path, "ui/bar.svg"
  engine::Handle<engine::GameObject> _Pos;   ///< the tracked transform; without it nothing happens
  float m_Fill = 0;                          ///< the shown fraction along the moving axis
  BorderSide m_BuiltBorder = BorderSide::Left;
  std::string m_BuiltTex;
  engine::Vec3 m_Point{};
  /// Corners as offsets from the object in world units: top-left, bottom-left, top-right, bottom-right.
  std::vector<engine::Vec3> m_Vs = std::vector<engine::Vec3>(4);
  std::vector<engine::Vec2> m_UVs = std::vector<engine::Vec2>(4);  ///< v up: (0, 1) is the top-left
  float m_Width = 0, m_Height = 0;           ///< world units

  static constexpr float kPixelsPerUnit = 100;

  static void Describe(engine::Fields<FillSprite>& f) {
    f.Add("_FixedBorder", &FillSprite::_FixedBorder).Add("_Tex", &FillSprite::_Tex).Add("_Pos", &FillSprite::_Pos);
    f.Add("m_Vs", &FillSprite::m_Vs).Add("m_UVs", &FillSprite::m_UVs);
    f.Add("m_Width", &FillSprite::m_Width).Add("m_Height", &FillSprite::m_Height);
  }

  void Start() override;
  void Update() override;

  /// A new quad for _Tex at 100 pixels per world unit, on the object's MeshRenderer (added when
  /// missing). False (logged) when the picture has no size.
  bool BuildQuad();

private:
  bool HasQuad() const;
  void Crop(engine::Vec3 origin);
  void PushToMesh();
  bool warned_ = false;
};

}  // namespace dino
