#include "engine/audio/audio_clip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <list>
#include <unordered_map>

#include "engine/log/log.hpp"

namespace engine {
namespace {

// libsndfile reads from memory through these callbacks.
struct MemoryFile {
  const std::string* bytes;
  sf_count_t pos = 0;
};
sf_count_t MemLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes->size()); }
sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
  auto* m = static_cast<MemoryFile*>(user);
  sf_count_t size = static_cast<sf_count_t>(m->bytes->size());
  sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->pos : size;
  m->pos = std::clamp<sf_count_t>(base + offset, 0, size);
  return m->pos;
}
sf_count_t MemRead(void* ptr, sf_count_t count, void* user) {
  auto* m = static_cast<MemoryFile*>(user);
  sf_count_t n = std::min<sf_count_t>(count, static_cast<sf_count_t>(m->bytes->size()) - m->pos);
  if (n <= 0) return 0;
  std::memcpy(ptr, m->bytes->data() + m->pos, static_cast<std::size_t>(n));
  m->pos += n;
  return n;
}
sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemTell(void* user) { return static_cast<MemoryFile*>(user)->pos; }

std::atomic<std::uint64_t> gNextSerial{1};

// Music and ambience come back with every visit to a scene, but the resource cache lets a clip go as
// soon as nothing plays it, and decoding a compressed loop again cost a campaign a twentieth of its
// time. So compressed clips stay decoded, the most recently asked for first, up to a budget of
// samples, found again by their file's name and bytes (the same bytes decode to the same samples,
// whichever folder or bundle they come from). A WAV is only copied out, so it is decoded again.
class RecentClips {
public:
  std::shared_ptr<AudioClip> Find(const std::string& name, const std::string& bytes) {
    auto at = index_.find(name);
    if (at == index_.end() || at->second->bytes != bytes) return nullptr;
    order_.splice(order_.begin(), order_, at->second);
    return at->second->clip;
  }
  void Keep(const std::string& name, const std::string& bytes, const std::shared_ptr<AudioClip>& clip) {
    const std::size_t size = clip->samples.size();
    if (!clip->compressed || size > kKeptSamples) return;
    if (auto at = index_.find(name); at != index_.end()) Drop(at->second);
    order_.push_front({name, bytes, clip});
    index_[name] = order_.begin();
    samples_ += size;
    while (samples_ > kKeptSamples) Drop(std::prev(order_.end()));
  }

private:
  static constexpr std::size_t kKeptSamples = std::size_t{6} << 20;  // 12 MiB of 16-bit samples
  struct Entry {
    std::string name;
    std::string bytes;  // the file as read: a few hundred KiB in all
    std::shared_ptr<AudioClip> clip;
  };
  void Drop(std::list<Entry>::iterator it) {
    samples_ -= it->clip->samples.size();
    index_.erase(it->name);
    order_.erase(it);
  }
  std::list<Entry> order_;
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::size_t samples_ = 0;
};

RecentClips& Recent() {
  static RecentClips recent;
  return recent;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& bytes, const std::string& name, std::string& error) {
  SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
  MemoryFile file{&bytes};
  SF_INFO info{};
  SNDFILE* f = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!f) {
    error = sf_strerror(nullptr);
    return nullptr;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames < 0) {
    sf_close(f);
    error = "only mono and stereo clips are played (" + std::to_string(info.channels) + " channels)";
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->channels = info.channels;
  clip->sampleRate = info.samplerate;
  clip->samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  sf_count_t got = sf_readf_short(f, clip->samples.data(), info.frames);
  sf_close(f);
  clip->samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * static_cast<std::size_t>(info.channels));
  clip->serial = gNextSerial++;
  clip->compressed = (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV;
  return clip;
}

std::shared_ptr<AudioClip> ResourceLoader<AudioClip>::LoadFrom(const ContentSource& source, const std::string& asked) {
  // The game names clips by the folders it knows ("Audios/x", "BundleAudios/x"): all are sounds/.
  std::string path = asked;
  for (const char* folder : {"Audios/", "BundleAudios/"})
    if (path.rfind(folder, 0) == 0) path = path.substr(std::string_view(folder).size());
  for (const char* ext : {"", ".wav", ".ogg"}) {
    std::string file = "sounds/" + path + ext;
    auto bytes = source.Read(file);
    if (!bytes) continue;
    if (auto kept = Recent().Find(path, *bytes)) return kept;
    std::string error;
    auto clip = AudioClip::Decode(*bytes, path, error);
    if (!clip) Log::Warning(source.Label(file) + ": not a sound clip: " + error);
    else Recent().Keep(path, *bytes, clip);
    return clip;
  }
  return nullptr;
}

std::shared_ptr<AudioClip> ResourceLoader<AudioClip>::Load(const std::string& path) {
  return LoadFrom(Resources::All(), path);
}

}  // namespace engine
