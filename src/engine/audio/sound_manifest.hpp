#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The list of clips the build generates (assets/sounds/manifest.json): every clip name and, by the
/// first family whose prefix matches it, how long its clip is and in which format it is written.
struct SoundManifest {
  struct Family {
    std::string name;
    std::vector<std::string> prefixes;  ///< "" matches every name
    double minSeconds = 0.2;
    double maxSeconds = 1.0;
    std::string format = "wav";  ///< "wav" or "ogg"
    bool loop = false;           ///< every clip of the family is played looping
  };

  int sampleRate = 22050;
  std::vector<Family> families;
  std::vector<std::string> clips;
  std::vector<std::string> loops;  ///< clips of non-looping families that are played looping all the same

  /// Nothing, with error set, when the text is not a manifest.
  static std::optional<SoundManifest> Parse(const std::string& text, std::string& error);

  /// The first family whose prefix matches, or nullptr.
  const Family* FamilyOf(const std::string& clip) const;
  /// The clip's length in seconds: a fixed draw inside its family's range, the same on every build.
  double LengthOf(const std::string& clip) const;
  /// The file the clip is written to, below the sounds folder: name + "." + format.
  std::string FileOf(const std::string& clip) const;
  /// The clip is played looping, so its end must run into its start without a jump.
  bool Loops(const std::string& clip) const;
};

/// A stable 64-bit hash of a clip name (FNV-1a), so generated clips differ by name and never by build.
std::uint64_t StableHash(const std::string& text);

}  // namespace engine
