/*
 * Turns animation events and string messages into sound calls. One table pairs operation names
 * with member functions: Awake adds a message handler for each row, and Start subscribes to the
 * skeleton's events, which Dispatch looks up in the same table. Both ways end in the MgrAudio that
 * App hands out, and nothing plays when there is none.
 */
#include "core/ae_audio.hpp"

#include <any>
#include <sstream>
#include <vector>

#include "core/app.hpp"
#include "core/mgr_audio.hpp"
#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"

namespace dino {
namespace {

using Operation = void (AE_Audio::*)(const std::string&);
struct Named {
  const char* name;
  Operation op;
};
// A new operation needs one row here to be reachable by message and by animation event alike.
// Names must match exactly, case included.
constexpr Named kOperations[] = {
    {"PlayClip", &AE_Audio::PlayClip},
    {"PlayOneShot", &AE_Audio::PlayOneShot},
    {"PlayClipIfVisible", &AE_Audio::PlayClipIfVisible},
    {"PlayOneShotIfVisible", &AE_Audio::PlayOneShotIfVisible},
    {"StopClip", &AE_Audio::StopClip},
    {"PlayClipLoop", &AE_Audio::PlayClipLoop},
    {"PlayRandomIfVisible", &AE_Audio::PlayRandomIfVisible},
};

}  // namespace

void AE_Audio::Awake() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  for (const Named& n : kOperations) {
    Operation op = n.op;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
    // argument that is neither kind of string is ignored. Both are tried because a literal put
    // into std::any is held as const char*.
    OnMessage(n.name, [this, op](const std::any& arg) {
      if (const auto* s = std::any_cast<std::string>(&arg)) (this->*op)(*s);
      else if (const auto* c = std::any_cast<const char*>(&arg)) (this->*op)(*c);
    });
  }
}

void AE_Audio::Start() {
  // The skeleton may have been added after this component woke.
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
  if (engine::SkeletonAnimation* sk = skeleton_.get())
    eventHook_ = sk->OnEvent([this](const engine::AnimationEvent& e) { Dispatch(e.name, e.text); });
}

// The event handler captures this, so it must not outlive the component.
void AE_Audio::OnDestroy() {
  if (engine::SkeletonAnimation* sk = skeleton_.get()) sk->RemoveEventHandler(eventHook_);
}

bool AE_Audio::Dispatch(const std::string& operation, const std::string& text) {
  for (const Named& n : kOperations)
    if (operation == n.name) {
      (this->*n.op)(text);
      return true;
    }
  return false;
}

// An object without a SpriteRenderer counts as not visible, so its IfVisible operations stay
// silent.
bool AE_Audio::Visible() const {
  engine::SpriteRenderer* r = spriteRenderer.get();
  return r && r->isVisible();
}

void AE_Audio::PlayClip(const std::string& text) {
  if (MgrAudio* a = App::GetAudio()) a->PlaySound(text, false, 1, 1, nullptr, false);
}

void AE_Audio::PlayOneShot(const std::string& text) {
  if (MgrAudio* a = App::GetAudio()) a->PlayMulti(text, 1, 1, false);
}

void AE_Audio::PlayClipIfVisible(const std::string& text) {
  if (Visible()) PlayClip(text);
}

void AE_Audio::PlayOneShotIfVisible(const std::string& text) {
  if (Visible()) PlayOneShot(text);
}

void AE_Audio::StopClip(const std::string& text) {
  if (MgrAudio* a = App::GetAudio()) a->StopSound(text);
}

void AE_Audio::PlayClipLoop(const std::string& text) {
  if (MgrAudio* a = App::GetAudio()) a->PlaySound(text, true, 1, 1, nullptr, false);
}

// Splits at any run of whitespace, so "a a b" fills three slots, two of them with "a". Blank text
// gives no names and returns before the draw. Three names call Range(0, 3), and the indexing
// relies on the upper end being left out.
void AE_Audio::PlayRandomIfVisible(const std::string& text) {
  if (!Visible()) return;
  std::vector<std::string> names;
  std::istringstream in(text);
  for (std::string name; in >> name;) names.push_back(name);
  if (names.empty()) return;
  PlayOneShot(names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))]);
}

}  // namespace dino
