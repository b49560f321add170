/*
 * Starts, tracks and removes sounds by clip name. A play call loads its clip, makes a source on an
 * object of its own or uses the target's, and starts it; for a clip that does not loop, a delayed
 * call cleans up afterwards. Registries map names to source handles, and a tracked, loaded,
 * persistent or sequence name whose source has been destroyed is dropped and made afresh on the
 * next play. One-shots stay out of the registries and are found by walking the scene, so the bulk
 * operations combine both ways.
 */
#include "core/mgr_audio.hpp"

#include <fmt/format.h>

#include "core/app.hpp"
#include "core/mgr_bundle.hpp"
#include "core/mgr_prefab.hpp"
#include "core/mgr_resource.hpp"
#include "core/mgr_tool.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

namespace dino {

using engine::GameObject;
using engine::Log;

namespace {
constexpr const char* kAudioPrefix = "Audio:";
constexpr const char* kMultiPrefix = "MultAudio:";
constexpr const char* kSequencePrefix = "JointAudio:";

void MissingClip(const std::string& name) { Log::Warning("There is no this audio clip : " + name); }

GameObject* RootNamed(const char* name) {
  // In the current scene only: the roots go with their scene and are made again on the next play.
  for (GameObject* root : engine::SceneManager::Get().active().roots())
    if (root->name() == name) return root;
  return GameObject::Create(name);
}
}  // namespace

// Null has two meanings: the key is not registered, or its source has been destroyed since. Has
// tells them apart.
MgrAudio::Source* MgrAudio::Registry::Get(const std::string& key) const {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second.get();
}
// The key must not be registered already: names would then hold it twice, and All would return the
// source twice.
void MgrAudio::Registry::Add(const std::string& key, Source* s) {
  map[key] = s;
  names.push_back(key);
}
void MgrAudio::Registry::Remove(const std::string& key) {
  map.erase(key);
  std::erase(names, key);
}
void MgrAudio::Registry::Clear() {
  map.clear();
  names.clear();
}
std::vector<MgrAudio::Source*> MgrAudio::Registry::All() const {
  std::vector<Source*> out;
  for (auto& n : names)
    if (Source* s = Get(n)) out.push_back(s);
  return out;
}

GameObject* MgrAudio::AudioRoot() { return RootNamed("Audio Root"); }
GameObject* MgrAudio::MultAudioRoot() { return RootNamed("MultAudio Root"); }

std::shared_ptr<engine::AudioClip> MgrAudio::LoadClip(const std::string& name) const {
  MgrResource* res = App::GetResource();
  return res ? res->LoadAs<engine::AudioClip>(name, ResourceRoot::AudioRoot) : nullptr;
}

MgrAudio::Source* MgrAudio::MakeSource(const std::string& objectName, GameObject* parent,
                                       const std::shared_ptr<engine::AudioClip>& clip) {
  GameObject* obj = GameObject::Create(objectName, parent);
  Source* s = obj->AddComponent<Source>();
  s->playOnAwake = false;
  s->SetClip(clip);
  return s;
}

// An object whose name starts with ownPrefix goes whole; on any other object only the source is
// removed. rfind from 0 matches at the very start alone, so "MultAudio:hit" does not count as
// "Audio:".
void MgrAudio::DestroySound(Source* s, const char* ownPrefix) {
  if (!s) return;
  if (s->gameObject().name().rfind(ownPrefix, 0) == 0)
    engine::Destroy(&s->gameObject());
  else
    engine::Destroy(s);
}

// One source per name: while the name is registered, new loop, volume and pitch arguments are
// ignored, and a playing source goes on without a restart. onReady runs either way, but not when
// the clip is missing.
MgrAudio::Source* MgrAudio::PlaySound(const std::string& name, bool loop, float volume, float pitch, OnReady onReady,
                                      bool independent) {
  Source* s = nullptr;
  if (sounds_.Has(name)) {
    s = sounds_.Get(name);
    if (!s) {
      sounds_.Remove(name);  // destroyed behind our back: start afresh
      return PlaySound(name, loop, volume, pitch, std::move(onReady), independent);
    }
    if (!s->isPlaying()) s->Play();
  } else {
    auto clip = LoadClip(name);
    if (!clip) {
      MissingClip(name);
      return nullptr;
    }
    s = MakeSource(kAudioPrefix + name, AudioRoot(), clip);
    sounds_.Add(name, s);
    s->loop = loop;
    // A volume of 0.8 starts at 0.2 while sounds are reduced; an independent sound still starts at
    // 0.8.
    s->volume = isReduced && !independent ? volume * VolumeRatio : volume;
    s->pitch = pitch;
    s->Play();
    if (!loop) {
      // The handle ties the timer to this very object: if it is destroyed early and the name is
      // played again, the old timer leaves the new sound alone.
      engine::Handle<GameObject> obj(&s->gameObject());
      if (MgrTool* tool = App::GetTool())
        tool->DelayCall(clip->length(), [this, obj, name] {
          if (obj) RemoveSoundLater(name, 0, false);
        });
    }
  }
  if (onReady) onReady(s);
  return s;
}

// Each call makes a new source, so a clip can overlap itself. It enters no registry, so FindSource
// and StopSound cannot reach it by name.
MgrAudio::Source* MgrAudio::PlayMulti(const std::string& name, float volume, float pitch, bool independent) {
  auto clip = LoadClip(name);
  if (!clip) {
    MissingClip(name);
    return nullptr;
  }
  // Bulk operations look for one-shots under MultAudio Root only, so an independent one under
  // Audio Root escapes pausing, muting and volume scaling.
  Source* s = MakeSource(kMultiPrefix + name, independent ? AudioRoot() : MultAudioRoot(), clip);
  s->volume = isReduced && !independent ? volume * VolumeRatio : volume;
  s->pitch = pitch;
  s->Play();
  engine::Handle<GameObject> obj(&s->gameObject());
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(clip->length(), [obj] {
      if (GameObject* o = obj.get()) engine::Destroy(o);
    }, independent);
  return s;
}

void MgrAudio::PlayRandom(const std::vector<std::string>& names, bool loop) {
  if (names.empty()) return;
  // Range must leave out its upper bound: three names need an index of 0, 1 or 2.
  const std::string& name = names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
  if (loop)
    PlaySound(name, true, 1, 1, nullptr, false);
  else
    PlayMulti(name, 1, 1, false);
}

// A name can be in several registries at once; tracked sounds win over loaded ones, and loaded
// over persistent.
MgrAudio::Source* MgrAudio::FindSource(const std::string& name) const {
  if (Source* s = sounds_.Get(name)) return s;
  if (Source* s = loadedSounds_.Get(name)) return s;
  return persistent_.Get(name);
}

// Judges by the first live source alone, and asks persistent sounds before loaded ones, unlike
// FindSource.
bool MgrAudio::IsPlaying(const std::string& name) const {
  Source* s = sounds_.Get(name);
  if (!s) s = persistent_.Get(name);
  if (!s) s = loadedSounds_.Get(name);
  return s && s->isPlaying();
}

// Stops without unregistering, so playing the name again before its removal restarts the same
// source with its old settings. Persistent sounds are not touched.
void MgrAudio::StopSound(const std::string& name) {
  if (Source* s = sounds_.Get(name)) s->Stop();
  if (Source* s = loadedSounds_.Get(name)) s->Stop();
}

void MgrAudio::PauseSound(const std::string& name) {
  if (Source* s = sounds_.Get(name)) s->Pause();
}

// With persistent false, the name is cleared from both the tracked and the loaded sounds; with
// true, from the persistent ones alone.
void MgrAudio::RemoveSoundLater(const std::string& name, float delay, bool persistent) {
  bool realTime = engine::Time::timeScale != 1.0f;
  auto removal = [this, name, persistent] {
    if (!persistent) {
      if (sounds_.Has(name)) {
        DestroySound(sounds_.Get(name), kAudioPrefix);
        sounds_.Remove(name);
      }
      if (loadedSounds_.Has(name)) {
        DestroySound(loadedSounds_.Get(name), kAudioPrefix);
        // The manager's own reference has to go before UnloadUnused, or the clip would still be in
        // use.
        loadedAssets_.erase(name);
        loadedSounds_.Remove(name);
        engine::Resources::UnloadUnused();
      }
    } else if (persistent_.Has(name)) {
      DestroySound(persistent_.Get(name), kAudioPrefix);
      persistent_.Remove(name);
    }
  };
  if (MgrTool* tool = App::GetTool()) tool->DelayCall(delay, this, removal, realTime);
}

// Reuses the target's source, so a new clip replaces the one it had. The registry key is the
// target's name, not the clip's, and isReduced has no say in the volume.
MgrAudio::Source* MgrAudio::PlayOnObject(GameObject* target, const std::string& name, bool loop, float volume, float pitch) {
  if (!target) return nullptr;
  auto clip = LoadClip(name);
  if (!clip) {
    MissingClip(name);
    return nullptr;
  }
  Source* s = target->GetComponent<Source>();
  if (!s) {
    s = target->AddComponent<Source>();
    s->playOnAwake = false;
  }
  const std::string key = target->name();
  if (!objectSounds_.Has(key)) objectSounds_.Add(key, s);
  s->SetClip(clip);
  s->loop = loop;
  s->volume = volume;
  s->pitch = pitch;
  s->Play();
  // A looping sound stays registered; any other leaves the registry after the clip's length, while
  // its source stays on the target.
  if (loop) return s;
  engine::Handle<Source> handle(s);
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(clip->length(), this, [this, handle, key] {
      if (handle) objectSounds_.Remove(key);
    });
  return s;
}

MgrAudio::Source* MgrAudio::PlayRandomOnObject(GameObject* target, const std::vector<std::string>& names, bool loop) {
  if (names.empty()) return nullptr;
  return PlayOnObject(target, names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))],
                      loop, 1, 1);
}

MgrAudio::Source* MgrAudio::FindObjectSource(GameObject* target) const {
  return target ? objectSounds_.Get(target->name()) : nullptr;
}
void MgrAudio::MuteOnObject(GameObject* target, bool mute) {
  if (Source* s = FindObjectSource(target)) s->mute = mute;
}
bool MgrAudio::IsPlayingOnObject(GameObject* target) const {
  Source* s = FindObjectSource(target);
  return s && s->isPlaying();
}
bool MgrAudio::IsMutedOnObject(GameObject* target) const {
  Source* s = FindObjectSource(target);
  return s && s->mute;
}
std::vector<MgrAudio::Source*> MgrAudio::GetObjectSources() const { return objectSounds_.All(); }

// Returns null without calling onReady while the name's source exists. The entry outlives the last
// clip, so StopSequence or ClearSceneSounds has to free the name before it can play again.
MgrAudio::Source* MgrAudio::PlaySequence(const std::string& name, const std::vector<std::string>& clips,
                                         const std::vector<float>& gaps, OnReady onReady, float volume, float pitch) {
  if (sequenceSounds_.Has(name)) {
    if (sequenceSounds_.Get(name)) return nullptr;  // a registered sequence is not restarted
    sequenceSounds_.Remove(name);
  }
  Source* s = MakeSource(kSequencePrefix + name, AudioRoot(), nullptr);
  sequenceSounds_.Add(name, s);
  s->volume = isReduced ? volume * VolumeRatio : volume;
  s->pitch = pitch;
  StartRoutine(ClipSequenceRoutine(engine::Handle<Source>(s), clips, gaps));
  if (onReady) onReady(s);
  return s;
}

// Takes its lists by value because the coroutine runs on after PlaySequence returns, when the
// caller's lists may be gone.
engine::Routine MgrAudio::ClipSequenceRoutine(engine::Handle<Source> source, std::vector<std::string> clips,
                                              std::vector<float> gaps) {
  for (std::size_t i = 0;; ++i) {
    if (i >= clips.size()) {
      Log::Info(fmt::format("{}", engine::Time::time));
      co_return;
    }
    // Checked again after each wait, since StopSequence may have destroyed the source meanwhile.
    if (!source) co_return;
    auto clip = LoadClip(clips[i]);
    if (!clip) {
      MissingClip(clips[i]);
      co_return;
    }
    Log::Info(fmt::format("i: {} clipName: {},time:{}", i, clips[i], engine::Time::time));
    source->SetClip(clip);
    source->Play();
    // Fewer gaps than clips: the missing ones are no gap at all.
    float gap = i < gaps.size() ? gaps[i] : 0.0f;
    // A clip of 2 seconds with a gap of 0.5 waits 2.5 seconds before the next one.
    co_await engine::Seconds{clip->length() + gap};
  }
}

void MgrAudio::StopSequence(const std::string& name) {
  if (!sequenceSounds_.Has(name)) return;
  DestroySound(sequenceSounds_.Get(name), kSequencePrefix);
  sequenceSounds_.Remove(name);
}

// Both ways of getting the clip hand over to PlayLoadedAsset, so the source is not returned here
// but passed to onReady. A loop that is already playing ends the call without onReady.
void MgrAudio::PlayLoaded(const std::string& name, OnReady onReady, bool loop, float volume) {
  if (loop) {
    Source* s = loadedSounds_.Get(name);
    if (s && s->isPlaying()) return;
  }
  App* app = App::GetInstance();
  if (app && app->_AssetType == AssetType::Bundle) {
    MgrBundle* bundles = App::GetBundle();
    if (!bundles) return;
    engine::Handle<MgrAudio> self(this);
    StartRoutine(bundles->LoadAssetAsync<engine::AudioClip>(
        MgrPrefab::BundleName(name), name,
        [self, onReady, name, loop, volume](std::shared_ptr<engine::AudioClip> clip) {
          if (MgrAudio* audio = self.get()) audio->PlayLoadedAsset(std::move(clip), onReady, name, loop, volume);
        },
        true));
    return;
  }
  MgrResource* res = App::GetResource();
  auto clip = res ? res->LoadAs<engine::AudioClip>("BundleAudios/" + name, ResourceRoot::Root) : nullptr;
  if (MgrTool* tool = App::GetTool())
    tool->DelayCall(0.1f, this, [this, clip, onReady, name, loop, volume] { PlayLoadedAsset(clip, onReady, name, loop, volume); });
}

void MgrAudio::PlayRandomLoaded(const std::vector<std::string>& names, OnReady onReady, bool loop) {
  if (names.empty()) return;
  PlayLoaded(names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))], std::move(onReady),
             loop, 1);
}

// A name with a live source keeps its clip and settings, and asset is ignored; a null asset
// matters only for a new name.
MgrAudio::Source* MgrAudio::PlayLoadedAsset(std::shared_ptr<engine::AudioClip> asset, OnReady onReady,
                                            const std::string& name, bool loop, float volume) {
  Source* s = nullptr;
  if (loadedSounds_.Has(name)) {
    s = loadedSounds_.Get(name);
    if (!s) {
      loadedSounds_.Remove(name);
      loadedAssets_.erase(name);
      return PlayLoadedAsset(std::move(asset), std::move(onReady), name, loop, volume);
    }
    if (!s->isPlaying()) s->Play();
  } else {
    if (!asset) {
      MissingClip(name);
      return nullptr;
    }
    loadedAssets_[name] = asset;
    s = MakeSource(kAudioPrefix + name, AudioRoot(), asset);
    loadedSounds_.Add(name, s);
    s->loop = loop;
    s->volume = isReduced ? volume * VolumeRatio : volume;
    s->Play();
    if (!loop) RemoveSoundLater(name, asset->length(), false);
  }
  if (onReady) onReady(s);
  return s;
}

MgrAudio::Source* MgrAudio::PlayPersistent(const std::string& name, bool loop, float volume, float pitch) {
  Source* s = nullptr;
  if (persistent_.Has(name)) {
    s = persistent_.Get(name);
    if (!s) {
      persistent_.Remove(name);
      return PlayPersistent(name, loop, volume, pitch);
    }
    if (!s->isPlaying()) s->Play();
    return s;
  }
  auto clip = LoadClip(name);
  if (!clip) {
    MissingClip(name);
    return nullptr;
  }
  // No parent: the audio roots belong to the current scene and would take the source with them.
  s = MakeSource(kAudioPrefix + name, nullptr, clip);
  engine::DontDestroyOnLoad(&s->gameObject());
  persistent_.Add(name, s);
  s->loop = loop;
  s->volume = isReduced ? volume * VolumeRatio : volume;
  s->pitch = pitch;
  s->Play();
  if (!loop) RemoveSoundLater(name, clip->length(), true);
  return s;
}

// One-shots have no registry, so the scene tree is their list. The root is searched for directly
// because MultAudioRoot would create a missing one.
std::vector<MgrAudio::Source*> MgrAudio::MultiSources() const {
  std::vector<Source*> out;
  for (GameObject* root : engine::SceneManager::Get().active().roots()) {
    if (root->name() != "MultAudio Root") continue;
    for (std::size_t i = 0; i < root->childCount(); ++i)
      if (Source* s = root->child(i)->GetComponent<Source>()) out.push_back(s);
  }
  return out;
}

// Object and sequence sounds are left out; SetPitchAll and ScaleAllVolumes add the ones they need
// themselves.
template <class Fn> void MgrAudio::ForEach(bool includeLoaded, bool includePersistent, Fn fn) {
  for (Source* s : MultiSources()) fn(s);
  for (Source* s : sounds_.All()) fn(s);
  if (includeLoaded)
    for (Source* s : loadedSounds_.All()) fn(s);
  if (includePersistent)
    for (Source* s : persistent_.All()) fn(s);
}

void MgrAudio::StopAllSounds(bool includeLoaded, bool includePersistent) {
  ForEach(includeLoaded, includePersistent, [](Source* s) { s->Stop(); });
}
void MgrAudio::PauseAll(bool includeLoaded, bool includePersistent) {
  ForEach(includeLoaded, includePersistent, [](Source* s) { s->Pause(); });
}
void MgrAudio::ResumeAll(bool includeLoaded, bool includePersistent) {
  ForEach(includeLoaded, includePersistent, [](Source* s) { s->isPaused() ? s->UnPause() : s->Play(); });
}
void MgrAudio::MuteAll(bool mute, bool includeLoaded, bool includePersistent) {
  ForEach(includeLoaded, includePersistent, [mute](Source* s) { s->mute = mute; });
}

// Overwrites each source's own pitch: false sets the time scale, such as 0.5 in slow motion, and
// true sets 1, not the pitch the sound started with.
void MgrAudio::SetPitchAll(bool normalPitch, bool includeLoaded, bool includePersistent, bool includeObjects,
                           bool includeSequences) {
  float pitch = normalPitch ? 1.0f : engine::Time::timeScale;
  auto set = [pitch](Source* s) { s->pitch = pitch; };
  ForEach(includeLoaded, includePersistent, set);
  if (includeObjects)
    for (Source* s : objectSounds_.All()) set(s);
  if (includeSequences)
    for (Source* s : sequenceSounds_.All()) set(s);
}

void MgrAudio::SetReduced(bool reduced) {
  // Without this check a second call with true would scale again: 0.8 to 0.2, then to 0.05.
  if (reduced == isReduced) return;
  ScaleAllVolumes(reduced);
  isReduced = reduced;
}

// Does not change isReduced; SetReduced keeps the two together. Object sounds are left out,
// matching PlayOnObject, which ignores the flag.
void MgrAudio::ScaleAllVolumes(bool reduce) {
  auto scale = [reduce](Source* s) { s->volume = reduce ? s->volume * VolumeRatio : s->volume / VolumeRatio; };
  ForEach(true, true, scale);
  for (Source* s : sequenceSounds_.All()) scale(s);
}

// Drops entries and clip references without stopping or destroying anything; sources under the
// roots go with their scene.
void MgrAudio::ClearSceneSounds() {
  loadedAssets_.clear();
  objectSounds_.Clear();
  sequenceSounds_.Clear();
  sounds_.Clear();
  loadedSounds_.Clear();
}

}  // namespace dino
