/*
 * Offers a play call for each way a sound can live, with stop, pause, mute, pitch and volume calls
 * beside them. Short forms forward to the full ones with defaults filled in, so a change in a full
 * form reaches them too. Calls by name work only while the name is registered. A returned pointer
 * is good only until its source is destroyed, so keep it in a handle.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace dino {

/// Plays every sound of the game by clip name: tracked sounds (one per name), one-shots, sounds on
/// scene objects, clip sequences, loaded sounds and persistent sounds. The sources live on small
/// objects of the current scene; the manager only keeps handles to them.
class MgrAudio : public engine::Component {
public:
  using Source = engine::AudioSource;
  using OnReady = std::function<void(Source*)>;

  // Change it through SetReduced, which scales the running sounds along with it; setting the field
  // alone affects only sounds started later.
  bool isReduced = false;
  // Must not be 0, since restoring divides by it: 0.8 becomes 0.2, and 0.2 / 0.25 gives 0.8 again.
  static constexpr float VolumeRatio = 0.25f;

  Source* PlaySound(const std::string& name, bool loop, float volume, float pitch, OnReady onReady, bool independent);
  Source* PlaySound(const std::string& name, bool loop, float volume, bool independent) {
    return PlaySound(name, loop, volume, 1, nullptr, independent);
  }
  // Does not loop, so a newly made source is removed after the clip's length.
  Source* PlayEffect(const std::string& name, float volume, bool independent = false) {
    return PlaySound(name, false, volume, 1, nullptr, independent);
  }
  Source* PlayMulti(const std::string& name, float volume, float pitch, bool independent);
  Source* PlayMulti(const std::string& name, bool independent = false) { return PlayMulti(name, 1, 1, independent); }
  void PlayRandom(const std::vector<std::string>& names, bool loop);
  Source* FindSource(const std::string& name) const;
  bool IsPlaying(const std::string& name) const;
  void StopSound(const std::string& name);
  void PauseSound(const std::string& name);
  // Destroys the source and frees its name, unlike StopSound, which keeps both.
  void RemoveSoundLater(const std::string& name, float delay, bool persistent);

  Source* PlayOnObject(engine::GameObject* target, const std::string& name, bool loop, float volume = 1, float pitch = 1);
  Source* PlayRandomOnObject(engine::GameObject* target, const std::vector<std::string>& names, bool loop);
  void MuteOnObject(engine::GameObject* target, bool mute);
  bool IsPlayingOnObject(engine::GameObject* target) const;
  bool IsMutedOnObject(engine::GameObject* target) const;
  Source* FindObjectSource(engine::GameObject* target) const;
  std::vector<Source*> GetObjectSources() const;

  Source* PlaySequence(const std::string& name, const std::vector<std::string>& clips, const std::vector<float>& gaps,
                       OnReady onReady, float volume = 1, float pitch = 1);
  void StopSequence(const std::string& name);

  // Returns nothing, because the clip may come later; onReady gets the source.
  void PlayLoaded(const std::string& name, OnReady onReady, bool loop, float volume);
  void PlayLoaded(const std::string& name, bool loop = false, float volume = 1) { PlayLoaded(name, nullptr, loop, volume); }
  void PlayRandomLoaded(const std::vector<std::string>& names, OnReady onReady, bool loop);
  Source* PlayLoadedAsset(std::shared_ptr<engine::AudioClip> asset, OnReady onReady, const std::string& name, bool loop,
                          float volume);

  Source* PlayPersistent(const std::string& name, bool loop, float volume = 1, float pitch = 1);

  void StopAllSounds(bool includeLoaded, bool includePersistent);
  void PauseAll(bool includeLoaded, bool includePersistent);
  void ResumeAll(bool includeLoaded, bool includePersistent);
  void MuteAll(bool mute, bool includeLoaded, bool includePersistent);
  void SetPitchAll(bool normalPitch, bool includeLoaded, bool includePersistent, bool includeObjects,
                   bool includeSequences);
  bool IsReduced() const { return isReduced; }
  void SetReduced(bool reduced);
  void ScaleAllVolumes(bool reduce);
  /// Forgets the scene's sounds (before a scene load); persistent sounds stay.
  void ClearSceneSounds();

  // The menus' and creatures' names for the same operations.
  Source* Play(const std::string& name, bool loop = false, float volume = 1, float pitch = 1, OnReady onReady = nullptr,
               bool independent = false) {
    return PlaySound(name, loop, volume, pitch, std::move(onReady), independent);
  }
  Source* GetSource(const std::string& name) const { return FindSource(name); }
  void Stop(const std::string& name) { StopSound(name); }
  // Takes the source away as well, not just the clip.
  void ReleaseClipLater(const std::string& name, float delay, bool persistent) { RemoveSoundLater(name, delay, persistent); }
  Source* PlayRandomClipOn(engine::GameObject* target, const std::vector<std::string>& names, bool loop) {
    return PlayRandomOnObject(target, names, loop);
  }

  /// The parents of the sources, made in the current scene whenever missing.
  static engine::GameObject* AudioRoot();
  // Its children are what the bulk calls take for one-shots, so a source parented here is paused,
  // muted and scaled with them.
  static engine::GameObject* MultAudioRoot();

  /// A registry: handles by name, and the names in order of registration.
  struct Registry {
    // Add, Remove and Clear keep map and names in step; a key in the map alone would be hidden
    // from All.
    std::unordered_map<std::string, engine::Handle<Source>> map;
    std::vector<std::string> names;
    Source* Get(const std::string& key) const;
    // Stays true after the source is destroyed, while Get then gives null; play calls use the pair
    // to spot and drop a dead entry.
    bool Has(const std::string& key) const { return map.count(key) > 0; }
    void Add(const std::string& key, Source* s);
    void Remove(const std::string& key);
    void Clear();
    std::vector<Source*> All() const;
  };
  const Registry& tracked() const { return sounds_; }
  const Registry& persistent() const { return persistent_; }

private:
  std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name) const;
  Source* MakeSource(const std::string& objectName, engine::GameObject* parent, const std::shared_ptr<engine::AudioClip>& clip);
  // ownPrefix decides whether the whole object or just its source goes.
  void DestroySound(Source* s, const char* ownPrefix);
  std::vector<Source*> MultiSources() const;
  template <class Fn> void ForEach(bool includeLoaded, bool includePersistent, Fn fn);
  engine::Routine ClipSequenceRoutine(engine::Handle<Source> source, std::vector<std::string> clips,
                                      std::vector<float> gaps);

  // Separate registries let one name be tracked, loaded and persistent at the same time.
  // objectSounds_ is keyed by the target object's name and sequenceSounds_ by the sequence's, the
  // other three by clip name.
  Registry sounds_, objectSounds_, sequenceSounds_, loadedSounds_, persistent_;
  // Holds each loaded sound's clip from PlayLoadedAsset until its name is removed or the scene's
  // sounds are cleared.
  std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> loadedAssets_;
};

}  // namespace dino
