#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keyframe.hpp"
#include "engine/content/json_fwd.hpp"
#include "engine/content/resources.hpp"
#include "engine/object/math.hpp"

namespace engine {

// A skeleton file (assets/skeletons/<rig>.json):
//   "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "x": 0, "y": 1.6, "rotation": 0,
//              "scale": [1, 1]}, ...]                       parents first; world units and degrees
//   "slots": [{"name": "head", "bone": "head", "color": "#4caf50",
//              "attachment": {"name": "raptor/head", "x": 0.35, "y": 0, "rotation": 0,
//                             "width": 0.85, "height": 0.45}}, ...]   in draw order
//   "skins": {"red": {"bones": {"head": [1.3, 1.3]}, "slots": {"head": "#e0583a"},
//                     "attachments": {"head": {"name": "red/head", "width": 1.1}, "frill": "red/frill",
//                                     "horn": ""},
//                     "animations": {"roar": "yell"}}}
//   "animations": {"walk": {"duration": 1,
//       "bones": {"leg": {"rotate": [{"time": 0, "angle": 20, "curve": "inOutSine"}, ...],
//                         "translate": [{"time": 0, "x": 0, "y": 0}], "scale": [{"time": 0, "x": 1, "y": 1}]}},
//       "slots": {"head": {"color": [{"time": 0, "color": [1, 0.5, 0.5, 1]}]}},
//       "events": [{"time": 0.25, "name": "step", "string": "front"}]}}
// A key's curve ("linear", "stepped" or an ease name) shapes the way to the next key.
// A skin's attachment replaces its slot's picture: what it leaves out (offset, turn, size) it keeps of
// the slot's own, and "" empties the slot. A skin may start from another ("base": "triceratops") and
// change only what it names. A rig may hold slots with no picture of their own (a sail,
// plates) that only the species that have one fill.

/// A bone of the setup pose, relative to its parent (the skeleton's origin for the root).
struct BoneData {
  std::string name;
  int parent = -1;  ///< index into SkeletonData::bones; parents come before their children
  float x = 0, y = 0;            ///< world units
  float rotation = 0;            ///< degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;
};

/// The picture a slot shows and where it sits on the slot's bone.
struct AttachmentData {
  std::string name;  ///< SVG part under assets/art/ ("raptor/head"); empty draws nothing
  // Its centre, turn and size in world units of the bone's space.
  Vec2 offset{};
  float rotation = 0;  ///< degrees
  Vec2 size{1, 1};
};

/// Where an SVG part is drawn: on a bone, with a colour. A slot's index is its setup draw order
/// (lower first, so later slots cover earlier ones).
struct SlotData {
  std::string name;
  int bone = 0;
  AttachmentData attachment;
  Color color;
};

/// A variant of a rig: one species' proportions, colours and part pictures, and the names it gives
/// the rig's animations.
struct SkinData {
  std::string name;
  std::vector<Vec2> boneScale;                ///< per bone: factors on the setup scale
  std::vector<std::optional<Color>> slotColor;  ///< per slot: replaces the setup colour
  std::vector<std::optional<AttachmentData>> attachment;  ///< per slot: replaces the setup picture
  std::map<std::string, std::string> aliases;   ///< species name → rig animation name
};

/// Keyed values are offsets from the setup pose: rotation and translation add, scale multiplies,
/// so a species' proportions still hold while it moves.
struct BoneTimeline {
  int bone = 0;
  std::vector<Keyframe<float>> rotate;
  std::vector<Keyframe<Vec2>> translate;
  std::vector<Keyframe<Vec2>> scale;
};

/// Keyed colours multiply the slot's colour, so a red flash or a fade keeps the species' colours.
struct SlotTimeline {
  int slot = 0;
  std::vector<Keyframe<Color>> color;
};

struct EventKey {
  float time = 0;
  std::string name;
  std::string text;  ///< the string payload
};

struct AnimationData {
  std::string name;
  float duration = 0;  ///< seconds: the last key, unless the file gives more
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<EventKey> events;  ///< sorted by time
};

/// A rig as read from skeletons/<name>.json.
struct SkeletonData {
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<SkinData> skins;
  std::vector<AnimationData> animations;

  int FindBone(const std::string& bone) const;
  int FindSlot(const std::string& slot) const;
  const SkinData* FindSkin(const std::string& skin) const;
  const AnimationData* FindAnimation(const std::string& animation) const;
  /// What a slot shows in a skin (nullptr: the rig's own).
  const AttachmentData& Attachment(std::size_t slot, const SkinData* skin) const;
};

/// The file an attachment names: "raptor/head" is raptor/head.svg under assets/art/; a name with its
/// own extension keeps it; "" stays "".
std::string AttachmentPicture(std::string_view attachment);

/// Every picture the rig and its skins name must be under art/ in source. Returns "" when they all
/// are, else the first that is missing, with the slot (and skin) that names it.
std::string MissingPicture(const SkeletonData& data, const ContentSource& source);

/// Reads a skeleton file's JSON. On failure returns nullptr and says, in error, what is wrong and where.
std::shared_ptr<SkeletonData> ParseSkeleton(const Json& json, const std::string& name, std::string& error);

template <> struct ResourceLoader<SkeletonData> {
  /// skeletons/<path>.json; a broken file is logged and yields nullptr.
  static std::shared_ptr<SkeletonData> Load(const std::string& path);
};

}  // namespace engine
