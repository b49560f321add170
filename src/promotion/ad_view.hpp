#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/app.hpp"
#include "engine/content/fields.hpp"
#include "engine/object/component.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_panel.hpp"
#include "promotion/ad_messages.hpp"

namespace dino {

class AdButton;
class PosterMove;

/// The advertising window: a sliding row of posters over a scrolling grid of app icons, filled from
/// the catalogue list the advertising button last read. It works on copies of the shared lists, so
/// opening it never changes them.
class AdView : public engine::Component {
public:
  // The catalogue as this run last read it; never stored on disk.
  static inline std::string AdUrlRoot = std::string(App::kLocalAdHost) + "/AD/";
  static inline std::optional<AdMessage> Message;
  static inline int MaxNum = 0;
  static inline int PosterMaxNum = 0;
  static inline std::vector<int> RandomList;
  static inline std::vector<int> RandomPosterList;
  /// Forgets the catalogue (tests; a fresh run starts so).
  static void ResetShared();

  static constexpr float kPosterSpacing = 570;
  static constexpr float kPosterY = -145;
  static constexpr engine::Vec2 kGridOrigin{-310, -345};
  static constexpr float kCellWidth = 122, kCellHeight = 128;
  static constexpr int kColumns = 6;

  engine::Handle<PosterMove> _PosterMove;
  engine::Handle<engine::GameObject> _MoveView;
  engine::TemplateRef _AdPoster, _AdItem;
  engine::Handle<engine::UIButton> _Close;
  engine::Handle<engine::GameObject> _Down;
  engine::Handle<engine::UIScrollView> _Scroll;
  engine::Handle<AdButton> _AdButton;

  static void Describe(engine::Fields<AdView>& f);

  void Start() override;
  /// True once every poster and icon has been made.
  bool built() const { return built_; }
  int posterCount() const { return posters_; }
  int iconCount() const { return icons_; }
  void Close();

private:
  engine::Routine Build();
  float ViewHeight() const;

  bool built_ = false;
  int posters_ = 0;
  int icons_ = 0;
};

}  // namespace dino
