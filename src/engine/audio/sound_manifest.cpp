/*
 * Reads a JSON manifest of sound families and clips, and answers what a clip's file name, length
 * and looping should be. Parse checks the whole text and gives either a full manifest or the first
 * error. The queries find a clip's family by name prefix and derive the rest from it, so the same
 * manifest and name give the same answers on every run.
 */
#include "engine/audio/sound_manifest.hpp"

#include "engine/content/json.hpp"

namespace engine {

// Used instead of std::hash, whose values may differ between libraries. Bytes are taken as
// unsigned so that the sign of char does not matter, and the product wraps at 64 bits. Changing
// either constant changes clip lengths.
std::uint64_t StableHash(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::optional<SoundManifest> SoundManifest::Parse(const std::string& text, std::string& error) {
  auto json = ParseJson(text, error);
  if (!json) return std::nullopt;
  SoundManifest m;
  const Json& j = *json;
  if (!j.is_object() || !j.contains("families") || !j["families"].is_array() || !j.contains("clips") ||
      !j["clips"].is_array()) {
    error = "a sound manifest holds \"families\" and \"clips\" arrays";
    return std::nullopt;
  }
  if (j.contains("sampleRate")) {
    if (!j["sampleRate"].is_number_integer() || j["sampleRate"].get<int>() < 8000) {
      error = "\"sampleRate\" must be an integer of at least 8000";
      return std::nullopt;
    }
    m.sampleRate = j["sampleRate"].get<int>();
  }
  for (const Json& f : j["families"]) {
    Family fam;
    // A missing key yields a null Json here, which fails the type test instead of throwing. The
    // size test comes before the two elements are read.
    if (!f.is_object() || !f.value("name", Json()).is_string() || !f.value("prefixes", Json()).is_array() ||
        !f.value("seconds", Json()).is_array() || f["seconds"].size() != 2 || !f["seconds"][0].is_number() ||
        !f["seconds"][1].is_number()) {
      error = "a family has a \"name\", \"prefixes\" and \"seconds\": [min, max]";
      return std::nullopt;
    }
    fam.name = f["name"].get<std::string>();
    for (const Json& p : f["prefixes"]) {
      if (!p.is_string()) {
        error = "family '" + fam.name + "': prefixes are strings";
        return std::nullopt;
      }
      fam.prefixes.push_back(p.get<std::string>());
    }
    fam.minSeconds = f["seconds"][0].get<double>();
    fam.maxSeconds = f["seconds"][1].get<double>();
    fam.loop = f.contains("loop") && f["loop"].is_boolean() && f["loop"].get<bool>();
    // A format that is not a string becomes empty and is refused by the check below; a missing one
    // means wav.
    fam.format = f.value("format", Json("wav")).is_string() ? f.value("format", std::string("wav")) : "";
    if (fam.minSeconds <= 0 || fam.maxSeconds < fam.minSeconds || (fam.format != "wav" && fam.format != "ogg")) {
      error = "family '" + fam.name + "': needs 0 < min <= max seconds and a format of wav or ogg";
      return std::nullopt;
    }
    m.families.push_back(std::move(fam));
  }
  for (const Json& c : j["clips"]) {
    if (!c.is_string() || c.get<std::string>().empty()) {
      error = "clips are non-empty strings";
      return std::nullopt;
    }
    // Order and duplicates are kept, and a clip that fits no family is accepted.
    m.clips.push_back(c.get<std::string>());
  }
  if (j.contains("loops")) {
    if (!j["loops"].is_array()) {
      error = "\"loops\" is an array of clip names";
      return std::nullopt;
    }
    for (const Json& c : j["loops"]) {
      if (!c.is_string()) {
        error = "\"loops\" is an array of clip names";
        return std::nullopt;
      }
      m.loops.push_back(c.get<std::string>());
    }
  }
  return m;
}

// The first match in manifest order wins, not the longest: with "car" listed before "car_engine",
// the clip "car_engine_idle" belongs to the family of "car". An empty prefix matches any clip.
const SoundManifest::Family* SoundManifest::FamilyOf(const std::string& clip) const {
  for (const Family& f : families)
    for (const std::string& p : f.prefixes)
      if (clip.rfind(p, 0) == 0) return &f;
  return nullptr;
}

double SoundManifest::LengthOf(const std::string& clip) const {
  const Family* f = FamilyOf(clip);
  if (!f) return 0;
  // Whole milliseconds, so the written frame count gives back the same length.
  double unit = static_cast<double>(StableHash(clip) % 10007) / 10006.0;
  // The remainder runs from 0 to 10006, so unit covers 0 to 1 with both ends. For a family of 1 to
  // 3 seconds, a remainder of 5003 gives unit 0.5 and 2 seconds.
  double seconds = f->minSeconds + (f->maxSeconds - f->minSeconds) * unit;
  // The cast cuts rather than rounds: 1.2346 becomes 1.234.
  return static_cast<double>(static_cast<long long>(seconds * 1000.0)) / 1000.0;
}

std::string SoundManifest::FileOf(const std::string& clip) const {
  const Family* f = FamilyOf(clip);
  return clip + "." + (f ? f->format : std::string("wav"));
}

// Either source is enough: the family's flag, or the clip's exact name in the "loops" list, which
// also works for a clip without a family.
bool SoundManifest::Loops(const std::string& clip) const {
  const Family* f = FamilyOf(clip);
  if (f && f->loop) return true;
  for (const std::string& l : loops)
    if (l == clip) return true;
  return false;
}

}  // namespace engine
