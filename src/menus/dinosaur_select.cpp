/*
 * Runs the book's stage and strip. Start works out which dinosaurs are unlocked, sets up the
 * strip's glide and the music, and selects the stored dinosaur; later choices come from the
 * buttons through SelectDinosaur. That method swaps the figure or sketch, the name sign and the
 * beams, guided by the `unlocked` list filled in Start. Taps on the stage travel as an "OnTap"
 * message to the BookDino that was hit.
 */
#include "menus/dinosaur_select.hpp"

#include <algorithm>
#include <cmath>

#include "core/app.hpp"
#include "core/game_helper.hpp"
#include "core/mgr_audio.hpp"
#include "core/mgr_language.hpp"
#include "core/mgr_tool.hpp"
#include "core/saved_keys.hpp"
#include "core/sound_names.hpp"
#include "engine/input/gesture_detectors.hpp"
#include "engine/input/touch.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace dino {

void DinosaurSelect::Describe(engine::Fields<DinosaurSelect>& f) {
  f.Add("open", &DinosaurSelect::open).Add("close", &DinosaurSelect::close);
  f.Add("dinosaur", &DinosaurSelect::dinosaur).Add("dinosaurSketch", &DinosaurSelect::dinosaurSketch);
  f.Add("anims", &DinosaurSelect::anims).Add("sketchs", &DinosaurSelect::sketchs);
  f.Add("bigBeam", &DinosaurSelect::bigBeam).Add("smallBeams", &DinosaurSelect::smallBeams);
  f.Add("smallLight", &DinosaurSelect::smallLight).Add("dinosaurBtns", &DinosaurSelect::dinosaurBtns);
  f.Add("signs", &DinosaurSelect::signs).Add("nameText", &DinosaurSelect::nameText);
  f.Add("content", &DinosaurSelect::content).Add("books", &DinosaurSelect::books);
}

float DinosaurSelect::UsableStripX(float stored) {
  // NaN or infinity becomes 0 and -3000 becomes -2878; there is no upper limit here.
  if (!std::isfinite(stored)) return 0;
  // Left of the start the glide would need a negative time.
  return stored < kStripStart ? kStripStart : stored;
}

void DinosaurSelect::Awake() {
  OnMessage("OnTap", [this](const std::any& a) { OnTap(a); });
}

void DinosaurSelect::Start() {
  for (auto& light : smallLight)
    if (auto* o = light.get()) o->SetActive(false);

  // Sized from `anims`, which sets how many dinosaurs the book has; the button, sketch and `books`
  // lists may be shorter, so they are checked by index.
  unlocked.assign(anims.size(), false);
  for (int i = 0; i < count(); ++i) {
    DinosaurBtn* button = i < static_cast<int>(dinosaurBtns.size()) ? dinosaurBtns[static_cast<std::size_t>(i)].get() : nullptr;
    // A dinosaur whose level is not in the game yet has no live figure to show: it stays a sketch.
    bool live = anims[static_cast<std::size_t>(i)] && (!button || button->LevelBuilt());
    // Saved unlocks are numbered from 1, list positions from 0.
    unlocked[static_cast<std::size_t>(i)] = live && SavedKeys::DinosaurUnlocked(i + 1);
    if (button) button->SetUnlocked(Unlocked(i));
  }
  shownHolder = Unlocked(0) ? dinosaur : dinosaurSketch;

  if (engine::UIScrollView* strip = content.get()) {
    strip->SetScrollPosition({kStripStart, 0});
    float target = UsableStripX(SavedKeys::BookScrollX());
    engine::Handle<engine::UIScrollView> view(strip);
    if (MgrTool* tool = App::GetTool())
      tool->DelayCall(0.2f, this, [this, view, target] {
        engine::UIScrollView* v = view.get();
        if (!v) return;
        // The duration is distance over speed: a target of 122 lies 3000 units from the start and
        // takes 3 seconds.
        stripTween = engine::tweens::Value(
            v, [v] { return v->scrollPosition().x; }, [v](float x) { v->SetScrollPosition({x, v->scrollPosition().y}); },
            target, (target - kStripStart) / kStripSpeed);
      });
  }

  int music = engine::Random::Range(0, static_cast<int>(std::size(kMenuMusic)));
  GameHelper::PlayClipOn(&gameObject(), kMenuMusic[music], true);
  if (MgrAudio* audio = App::GetAudio()) audio->Play(SoundNames::amb_menu_loop, true);

  // This name must match the message registered in Awake.
  if (auto* tap = GetComponent<engine::TapRecognizer>()) tap->message = "OnTap";

  int index = SavedKeys::BookIndex();
  if (index < 0 || index >= count()) {
    engine::Log::Warning("DinoIndex " + std::to_string(index) + " names no dinosaur in the book; using 0");
    index = 0;
  }
  // Comes after `unlocked` is filled, since the choice reads it. `currentIndex` begins at -1, so a
  // stored 0 is not dropped as a repeat.
  SelectDinosaur(index);
}

int DinosaurSelect::LiveCount() const {
  return static_cast<int>(std::count(unlocked.begin(), unlocked.end(), true));
}

float DinosaurSelect::StripX() const {
  engine::UIScrollView* strip = content.get();
  return strip ? strip->scrollPosition().x : 0;
}

// Stores the strip's place at this moment, which may be partway through the opening glide.
void DinosaurSelect::SaveBookPosition() {
  SavedKeys::SetBookIndex(currentIndex);
  SavedKeys::SetBookScrollX(StripX());
}

// Starts the closing animation just on beams showing something else, so a beam already on `close`
// is not restarted when one locked dinosaur follows another.
void DinosaurSelect::CloseBeams() {
  auto closing = [this](engine::SkeletonAnimation* beam) {
    const std::string& now = beam->CurrentAnimationName(0);
    return !now.empty() && now != close;
  };
  if (engine::SkeletonAnimation* beam = bigBeam.get(); beam && closing(beam)) beam->SetAnimation(0, close, false);
  engine::SkeletonAnimation* first = smallBeams.empty() ? nullptr : smallBeams.front().get();
  // The first small beam speaks for the whole group: if it plays nothing or is on `close`, the
  // other small beams and the lights are left as they are.
  if (!first || !closing(first)) return;
  for (auto& b : smallBeams)
    if (auto* beam = b.get()) beam->SetAnimation(0, close, false);
  for (auto& light : smallLight)
    if (auto* o = light.get()) o->SetActive(false);
}

void DinosaurSelect::OpenBeams() {
  // Queued rather than set, so the opening follows the closing that CloseBeams may just have
  // begun. The lights come on without waiting for it.
  if (auto* beam = bigBeam.get()) beam->AddAnimation(0, open, false);
  for (auto& b : smallBeams)
    if (auto* beam = b.get()) beam->AddAnimation(0, open, false);
  for (auto& light : smallLight)
    if (auto* o = light.get()) o->SetActive(true);
}

void DinosaurSelect::ShowName(int n) {
  engine::GameObject* sign = signs.get();
  if (!sign) return;
  engine::Vec3 p = sign->transform().localPosition();
  sign->transform().SetLocalPosition({p.x, kSignTop, p.z});
  if (!Unlocked(n)) return;  // a locked dinosaur's sign stays up, out of view
  signTween = engine::tweens::MoveLocalY(sign, kSignDown, 0.5f).SetEase(engine::Ease::OutQuint);
  DinosaurBtn* button = n < static_cast<int>(dinosaurBtns.size()) ? dinosaurBtns[static_cast<std::size_t>(n)].get() : nullptr;
  engine::UILabel* label = nameText.get();
  if (!button || !label) return;
  bool chinese = false;
  if (MgrLanguage* lang = App::GetLanguage()) chinese = lang->GetLanguage() == LanguageType::Chinese;
  label->SetText(chinese ? button->chineseName : button->englishName);
}

void DinosaurSelect::SelectDinosaur(int n) {
  if (n == currentIndex) return;
  currentIndex = n;
  // Both tweens are finished before the code below sets scale and position, or they would go on
  // writing over those values. This must also precede ShowName, whose new sign tween would
  // otherwise be jumped to its end.
  scaleTween.Complete();
  signTween.Complete();
  ShowName(n);
  CloseBeams();
  if (engine::GameObject* holder = shownHolder.get()) holder->transform().SetLocalScale({0.25f, 0.25f, 1});
  bool live = Unlocked(n);
  for (int i = 0; i < count(); ++i) {
    auto at = static_cast<std::size_t>(i);
    // An unlocked choice shows its figure and a locked one its sketch. An index outside the book
    // counts as locked and matches no entry, so neither shows.
    if (engine::GameObject* figure = anims[at].get()) figure->SetActive(i == n && live);
    if (at < sketchs.size())
      if (engine::GameObject* sketch = sketchs[at].get()) sketch->SetActive(i == n && !live);
    if (at < books.size())
      if (BookDino* book = books[at].get()) book->SetCurrent(i == n && live);
  }
  if (live) OpenBeams();
  shownHolder = live ? dinosaur : dinosaurSketch;
  if (engine::GameObject* holder = shownHolder.get()) {
    holder->transform().SetLocalScale({0.25f, 0.25f, 1});
    scaleTween = engine::tweens::Scale(holder, engine::Vec3{1, 1, 1}, 0.3f);
  }
}

void DinosaurSelect::OnTap(const std::any& arg) {
  // The pointer form of any_cast gives null for another payload type instead of throwing.
  const auto* g = std::any_cast<engine::TouchGesture>(&arg);
  if (!g) return;
  engine::GameObject* hit = GameHelper::PickTaggedAt("book", {g->position.x, g->position.y, 0});
  if (!hit) return;
  // The tagged object that was hit may be a child of the figure, so its parents are searched too.
  if (auto* figure = hit->GetComponentInParent<BookDino>()) figure->OnTap();
}

}  // namespace dino
