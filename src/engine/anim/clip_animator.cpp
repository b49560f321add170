/*
 * Reads animation clips from JSON, then plays one at a time by sampling its keys and writing the
 * results to objects in the hierarchy. On the way in, FieldTraits<AnimationClip>::Read works down
 * through curves and keys, and each level puts its own position in front of an error. On the way
 * out, Play chooses a clip by name, Step moves time_ on and maps it into the clip, and ApplyAt
 * sets the targets. The playing clip is remembered as a name and looked up again each step, so no
 * pointer into the public clips list is kept.
 */
#include "engine/anim/clip_animator.hpp"

#include <cmath>

#include "engine/content/json.hpp"
#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

// The order must match ClipCurve::Property: ReadClipCurve casts an index in this list straight to
// the enum, so "scale" at 2 becomes Property::Scale. Its search loop and its error text spell out
// the same five entries.
constexpr const char* kProperties[] = {"position", "rotation", "scale", "active", "enabled"};

std::string ReadKey(const Json& k, ClipCurve& curve, std::size_t i) {
  std::string at = "key " + std::to_string(i) + ": ";
  if (!k.is_object()) return at + "expected an object";
  auto time = k.find("time");
  if (time == k.end() || !time->is_number()) return at + "a key needs a 'time' in seconds";
  auto value = k.find("value");
  if (value == k.end()) return at + "a key needs a 'value'";
  Curve c;
  if (std::string err = ReadCurve(k, c); !err.empty()) return at + err;
  float t = 0;
  if (std::string err = fields_detail::ReadNumber(*time, t); !err.empty()) return at + "'time': " + err;
  switch (curve.property) {
    case ClipCurve::Property::Position:
    case ClipCurve::Property::Scale: {
      Vec3 v{0, 0, curve.property == ClipCurve::Property::Scale ? 1.0f : 0.0f};
      if (std::string err = ReadVec3(*value, v); !err.empty()) return at + err;
      // A flat scale such as [2, 3] means (2, 3, 1): z goes back to 1 whatever ReadVec3 left
      // there.
      if (curve.property == ClipCurve::Property::Scale && value->size() == 2) v.z = 1;
      curve.vectors.push_back({t, v, c});
      break;
    }
    case ClipCurve::Property::Rotation: {
      if (!value->is_number()) return at + "expected degrees";
      float degrees = 0;
      if (std::string err = fields_detail::ReadNumber(*value, degrees); !err.empty()) return at + err;
      curve.angles.push_back({t, degrees, c});
      break;
    }
    case ClipCurve::Property::Active:
    case ClipCurve::Property::Enabled:
      if (!value->is_boolean()) return at + "expected a bool";
      curve.flags.push_back({t, value->get<bool>(), c});
      break;
  }
  return {};
}

std::string ReadClipCurve(const Json& j, ClipCurve& curve, float& last) {
  if (!j.is_object()) return "expected an object";
  if (auto p = j.find("path"); p != j.end()) {
    if (!p->is_string()) return "'path' should be a string";
    curve.path = p->get<std::string>();
  }
  auto prop = j.find("property");
  if (prop == j.end() || !prop->is_string()) return "a curve needs a 'property'";
  std::string name = prop->get<std::string>();
  int index = -1;
  for (int i = 0; i < 5; ++i)
    if (name == kProperties[i]) index = i;
  if (index < 0) return "unknown property '" + name + "' (position, rotation, scale, active, enabled)";
  curve.property = static_cast<ClipCurve::Property>(index);
  if (curve.property == ClipCurve::Property::Enabled) {
    auto comp = j.find("component");
    if (comp == j.end() || !comp->is_string()) return "an enabled curve names its 'component'";
    curve.component = comp->get<std::string>();
  }
  auto keys = j.find("keys");
  if (keys == j.end() || !keys->is_array() || keys->empty()) return "a curve needs an array of keys";
  for (std::size_t i = 0; i < keys->size(); ++i)
    if (std::string err = ReadKey((*keys)[i], curve, i); !err.empty()) return err;
  // Sample needs keys in time order, while the file may list them in any. Just the list that fits
  // the property has entries; sorting the other two does nothing.
  SortKeys(curve.vectors);
  SortKeys(curve.angles);
  SortKeys(curve.flags);
  // last is shared by all curves of the clip and only grows, so it ends as the latest key time of
  // them all. ReadKey has accepted each key by now, so "time" is there and is a number.
  for (auto& k : *keys) last = std::max(last, k["time"].get<float>());
  return {};
}

}  // namespace

std::string FieldTraits<AnimationClip>::Read(const Json& j, AnimationClip& clip, ReadContext&) {
  if (!j.is_object()) return "expected a clip object";
  auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) return "a clip needs a 'name'";
  // Drops whatever the clip held before, so fields the JSON leaves out return to their defaults. A
  // clip refused for its name is left as it was.
  clip = {};
  clip.name = name->get<std::string>();
  std::string where = "clip '" + clip.name + "': ";
  if (auto loop = j.find("loop"); loop != j.end()) {
    if (!loop->is_boolean()) return where + "'loop' should be a bool";
    clip.loop = loop->get<bool>();
  }
  float last = 0;
  if (auto curves = j.find("curves"); curves != j.end()) {
    if (!curves->is_array()) return where + "'curves' should be an array";
    for (std::size_t i = 0; i < curves->size(); ++i) {
      ClipCurve c;
      if (std::string err = ReadClipCurve((*curves)[i], c, last); !err.empty())
        return where + "curve " + std::to_string(i) + ": " + err;
      clip.curves.push_back(std::move(c));
    }
  }
  clip.length = last;
  if (auto length = j.find("length"); length != j.end()) {
    if (!length->is_number()) return where + "'length' should be seconds";
    float seconds = 0;
    if (std::string err = fields_detail::ReadNumber(*length, seconds); !err.empty()) return where + "'length': " + err;
    // A given length can add a hold at the end but can't cut keys off: with the last key at 0.2, a
    // length of 1 gives 1 and a length of 0.1 gives 0.2.
    clip.length = std::max(last, seconds);
  }
  return {};
}

void ClipAnimator::Describe(Fields<ClipAnimator>& f) {
  f.Add("clips", &ClipAnimator::clips).Add("playOnStart", &ClipAnimator::playOnStart);
  f.Add("speed", &ClipAnimator::speed).Add("unscaledTime", &ClipAnimator::unscaledTime);
}

void ClipAnimator::Start() {
  if (!playOnStart.empty()) Play(playOnStart);
}

void ClipAnimator::Update() { Step(unscaledTime ? Time::unscaledDelta : Time::delta); }

// The first clip of that name wins. The pointer goes into clips, so it holds only until that list
// changes.
const AnimationClip* ClipAnimator::Find(const std::string& name) const {
  for (auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

// Playing the current clip again restarts it. An unknown name changes nothing, so a clip already
// running goes on.
bool ClipAnimator::Play(const std::string& name) {
  const AnimationClip* clip = Find(name);
  if (!clip) {
    Log::Warning(gameObject().Path() + ": no clip '" + name + "'");
    return false;
  }
  current_ = name;
  time_ = 0;
  playing_ = true;
  // Shows the first pose at once instead of leaving the old one up until the next Update.
  ApplyAt(*clip, 0);
  return true;
}

void ClipAnimator::Stop() { playing_ = false; }

bool ClipAnimator::IsPlaying(const std::string& name) const {
  return playing_ && (name.empty() || name == current_);
}

float ClipAnimator::ClipLength(const std::string& name) const {
  const AnimationClip* clip = Find(name);
  return clip ? clip->length : 0.0f;
}

void ClipAnimator::Step(float dt) {
  if (!playing_) return;
  const AnimationClip* clip = Find(current_);
  if (!clip) {
    playing_ = false;
    return;
  }
  time_ += dt * speed;
  float t = time_;
  if (clip->loop && clip->length > 0) {
    // time_ itself isn't wrapped, so time() counts on over the loops. fmod keeps the sign, which
    // matters at negative speed: with length 1, a time of -0.25 gives -0.25 and the next line
    // makes it 0.75.
    t = std::fmod(time_, clip->length);
    if (t < 0) t += clip->length;
  } else if (time_ >= clip->length || time_ < 0) {
    // A finished clip holds its last pose.
    t = time_ < 0 ? 0.0f : clip->length;
    // The end pose is still applied below; from the next Step on, the early return leaves the
    // targets alone. A looping clip of length 0 also ends here, which keeps fmod from dividing by
    // zero.
    playing_ = false;
  }
  ApplyAt(*clip, t);
}

void ClipAnimator::ApplyAt(const AnimationClip& clip, float t) {
  for (const ClipCurve& c : clip.curves) {
    // Resolved each time: the clip keeps no pointer into the hierarchy across frames.
    GameObject* target = c.path.empty() ? &gameObject() : gameObject().FindChild(c.path);
    // A path that finds no child skips this curve alone; the others still apply.
    if (!target) continue;
    Transform& tr = target->transform();
    switch (c.property) {
      case ClipCurve::Property::Position: tr.SetLocalPosition(Sample(c.vectors, t)); break;
      case ClipCurve::Property::Scale: tr.SetLocalScale(Sample(c.vectors, t)); break;
      case ClipCurve::Property::Rotation: tr.SetLocalRotation(Sample(c.angles, t)); break;
      case ClipCurve::Property::Active: {
        bool on = Sample(c.flags, t);
        // Flags are sampled every frame, but the setter is called only on a change.
        if (target->activeSelf() != on) target->SetActive(on);
        break;
      }
      case ClipCurve::Property::Enabled: {
        bool on = Sample(c.flags, t);
        // Every component of that type on the target is switched, not just the first.
        for (auto& comp : target->components())
          if (comp->typeName() == c.component && comp->enabled() != on) comp->SetEnabled(on);
        break;
      }
    }
  }
}

}  // namespace engine
