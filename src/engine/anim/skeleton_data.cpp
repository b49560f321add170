/*
 * Turns skeleton JSON into a SkeletonData whose cross references are checked and, for bones and
 * slots, resolved to indices. ResourceLoader reads the text and parses it, ParseSkeleton runs a
 * Reader over it, and MissingPicture then looks for the art. The Reader works in a fixed order,
 * bones, slots, animations, skins, because each part looks up names in those before it. Its
 * methods return false after storing a message in error_, and that false travels straight up, so
 * the first problem ends the read.
 */
#include "engine/anim/skeleton_data.hpp"

#include <algorithm>

#include "engine/content/fields.hpp"
#include "engine/content/json.hpp"
#include "engine/log/log.hpp"

namespace engine {

// Parents, slots, skins and timelines refer to a bone by this index, so the order of bones must
// not change once they are read. During reading it sees only the bones added so far, which
// ReadBones relies on.
int SkeletonData::FindBone(const std::string& bone) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(const std::string& slot) const {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == slot) return static_cast<int>(i);
  return -1;
}

// The pointer goes into skins and is lost when that vector grows; StartFromBase therefore copies
// the skin at once.
const SkinData* SkeletonData::FindSkin(const std::string& skin) const {
  for (auto& s : skins)
    if (s.name == skin) return &s;
  return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(const std::string& animation) const {
  for (auto& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

// A skin's own attachment wins over the slot's. The size check lets a skin list fewer attachments
// than the rig has slots, but slot itself must be a valid index.
const AttachmentData& SkeletonData::Attachment(std::size_t slot, const SkinData* skin) const {
  if (skin && slot < skin->attachment.size() && skin->attachment[slot]) return *skin->attachment[slot];
  return slots[slot].attachment;
}

std::string AttachmentPicture(std::string_view attachment) {
  std::string path(attachment);
  if (path.empty()) return path;
  std::size_t dot = path.find_last_of('.'), slash = path.find_last_of('/');
  // A dot counts only after the last slash: "cat/head" becomes "cat/head.svg", "cat/head.png"
  // stays, and "v1.2/head" becomes "v1.2/head.svg".
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return hasExtension ? path : path + ".svg";
}

// Describes the first missing picture, slots before skins, or returns "" if there is none. An
// empty attachment name means no picture and isn't looked for.
std::string MissingPicture(const SkeletonData& data, const ContentSource& source) {
  auto missing = [&](const AttachmentData& a) {
    return !a.name.empty() && !source.Exists("art/" + AttachmentPicture(a.name));
  };
  auto say = [](const std::string& where, const AttachmentData& a) {
    return where + ": no picture art/" + AttachmentPicture(a.name);
  };
  for (const SlotData& slot : data.slots)
    if (missing(slot.attachment)) return say("slot '" + slot.name + "'", slot.attachment);
  for (const SkinData& skin : data.skins)
    for (std::size_t i = 0; i < skin.attachment.size() && i < data.slots.size(); ++i)
      if (skin.attachment[i] && missing(*skin.attachment[i]))
        return say("skin '" + skin.name + "' slot '" + data.slots[i].name + "'", *skin.attachment[i]);
  return "";
}

namespace {

/// Reads one skeleton file, remembering where it is for error messages.
class Reader {
public:
  // Keeps references, so both arguments must outlive the reader. A failed Read leaves out partly
  // filled; ParseSkeleton then drops it.
  Reader(const Json& root, SkeletonData& out) : root_(root), out_(out) {}

  bool Read() {
    if (!root_.is_object()) return Fail("", "a skeleton file holds one object");
    // Skins come last: their animation names must name animations of the rig.
    return ReadBones() && ReadSlots() && ReadAnimations() && ReadSkins();
  }
  const std::string& error() const { return error_; }

private:
  // Returns false in every case, so a caller can store the message and leave with one return
  // statement.
  bool Fail(const std::string& where, const std::string& what) {
    error_ = where.empty() ? what : where + ": " + what;
    return false;
  }

  // A missing key is a success and leaves v alone, so the caller's value serves as the default.
  // Attachments and an animation's duration depend on this to keep inherited or computed values.
  bool Number(const Json& o, const char* key, float& v, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_number()) return Fail(where, std::string("'") + key + "' should be a number");
    if (std::string err = fields_detail::ReadNumber(*it, v); !err.empty()) return Fail(where, std::string("'") + key + "': " + err);
    return true;
  }

  bool Text(const Json& o, const char* key, std::string& v, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_string()) return Fail(where, std::string("'") + key + "' should be a string");
    v = it->get<std::string>();
    return true;
  }

  // One number fills both axes, so 2 gives (2, 2), while [1, 2] gives (1, 2). A third element is
  // read but dropped.
  bool Pair(const Json& j, Vec2& v, const std::string& where) {
    if (j.is_number()) {
      float both = 0;
      if (std::string err = fields_detail::ReadNumber(j, both); !err.empty()) return Fail(where, err);
      v = {both, both};
      return true;
    }
    Vec3 p{v.x, v.y, 0};
    std::string err = ReadVec3(j, p);
    if (!err.empty()) return Fail(where, err);
    v = p.xy();
    return true;
  }

  bool ReadBones() {
    auto it = root_.find("bones");
    if (it == root_.end() || !it->is_array() || it->empty()) return Fail("bones", "a skeleton needs an array of bones");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Json& b = (*it)[i];
      std::string where = "bone " + std::to_string(i);
      if (!b.is_object()) return Fail(where, "expected an object");
      BoneData bone;
      if (!Text(b, "name", bone.name, where)) return false;
      if (bone.name.empty()) return Fail(where, "a bone needs a name");
      where = "bone '" + bone.name + "'";
      if (out_.FindBone(bone.name) >= 0) return Fail(where, "named twice");
      std::string parent;
      if (!Text(b, "parent", parent, where)) return false;
      if (!parent.empty()) {
        // Only earlier bones can be found, so a parent's index is lower than its child's. That
        // rules out cycles and a bone that is its own parent, and lets one forward pass meet each
        // parent before its children.
        bone.parent = out_.FindBone(parent);
        if (bone.parent < 0) return Fail(where, "parent '" + parent + "' is not an earlier bone");
      } else if (i > 0) {
        // Together with the search above this leaves exactly one root, at index 0.
        return Fail(where, "only the first bone may have no parent");
      }
      Vec2 scale{1, 1};
      if (auto s = b.find("scale"); s != b.end() && !Pair(*s, scale, where + " scale")) return false;
      bone.scaleX = scale.x;
      bone.scaleY = scale.y;
      if (!Number(b, "x", bone.x, where) || !Number(b, "y", bone.y, where) ||
          !Number(b, "rotation", bone.rotation, where))
        return false;
      out_.bones.push_back(std::move(bone));
    }
    return true;
  }

  // Slots are optional. Their order in the array is the draw order that
  // SkeletonAnimation::PosedSlots reports.
  bool ReadSlots() {
    auto it = root_.find("slots");
    if (it == root_.end()) return true;
    if (!it->is_array()) return Fail("slots", "expected an array");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Json& s = (*it)[i];
      std::string where = "slot " + std::to_string(i);
      if (!s.is_object()) return Fail(where, "expected an object");
      SlotData slot;
      std::string bone;
      if (!Text(s, "name", slot.name, where) || !Text(s, "bone", bone, where)) return false;
      if (slot.name.empty()) return Fail(where, "a slot needs a name");
      where = "slot '" + slot.name + "'";
      if (out_.FindSlot(slot.name) >= 0) return Fail(where, "named twice");
      slot.bone = out_.FindBone(bone);
      // A slot that leaves out "bone" ends here too: the name stays empty, and no bone has an
      // empty name.
      if (slot.bone < 0) return Fail(where, "no bone '" + bone + "'");
      if (auto at = s.find("attachment"); at != s.end() && !ReadAttachment(*at, slot.attachment, where)) return false;
      if (auto c = s.find("color"); c != s.end()) {
        std::string err = ReadColor(*c, slot.color);
        if (!err.empty()) return Fail(where, err);
      }
      out_.slots.push_back(std::move(slot));
    }
    return true;
  }

  // "part/name", or {"name": "part/name", "x": 0, "y": 0, "rotation": 0, "width": 1, "height": 1}:
  // what the object leaves out keeps the value out holds.
  bool ReadAttachment(const Json& a, AttachmentData& out, const std::string& where) {
    if (a.is_string()) {
      // The short form changes the picture alone; offset, rotation and size stay as they came in.
      out.name = a.get<std::string>();
      return true;
    }
    if (!a.is_object()) return Fail(where, "'attachment' should be a part name or an object");
    std::string at = where + " attachment";
    // Refuses unknown fields, since a misspelled "width" would otherwise just leave the old width
    // in place without a word.
    for (auto& [key, value] : a.items())
      if (key != "name" && key != "x" && key != "y" && key != "rotation" && key != "width" && key != "height")
        return Fail(at, "unknown field '" + key + "' (name, x, y, rotation, width, height)");
    return Text(a, "name", out.name, at) && Number(a, "x", out.offset.x, at) && Number(a, "y", out.offset.y, at) &&
           Number(a, "rotation", out.rotation, at) && Number(a, "width", out.size.x, at) &&
           Number(a, "height", out.size.y, at);
  }

  bool ReadSkinAttachments(const Json& map, SkinData& skin, const std::string& where) {
    if (!map.is_object()) return Fail(where, "'attachments' maps slot names to pictures");
    for (auto& [slot, a] : map.items()) {
      int index = out_.FindSlot(slot);
      if (index < 0) return Fail(where, "no slot '" + slot + "'");
      auto i = static_cast<std::size_t>(index);
      // Starts from what the base skin set, or else from the rig's slot, so a skin names only what
      // differs. If the slot's width is 2 and the skin says just "cat/ear", the picture changes
      // and the width stays 2.
      AttachmentData own = skin.attachment[i] ? *skin.attachment[i] : out_.slots[i].attachment;
      if (!ReadAttachment(a, own, where + " slot '" + slot + "'")) return false;
      skin.attachment[i] = std::move(own);
    }
    return true;
  }

  // The young and the adult of a species share their parts: a skin may start from another one
  // ("base") and change what it names.
  bool StartFromBase(const Json& skins, const Json& s, SkinData& skin, const std::string& where,
                     std::vector<std::string>& reading) {
    std::string base;
    if (!Text(s, "base", base, where)) return false;
    // Without a base, the lists are sized to the rig with neutral entries. ReadSkin then indexes
    // them by bone or slot without further checks; a copied base has these sizes already.
    if (base.empty()) {
      skin.boneScale.assign(out_.bones.size(), Vec2{1, 1});
      skin.slotColor.assign(out_.slots.size(), std::nullopt);
      skin.attachment.assign(out_.slots.size(), std::nullopt);
      return true;
    }
    if (!out_.FindSkin(base)) {
      auto b = skins.find(base);
      if (b == skins.end()) return Fail(where, "no base skin '" + base + "'");
      // With A based on B and B on A, reading holds A and B when A comes up again, and the read
      // fails instead of recursing without end. A skin based on itself is caught the same way.
      if (std::find(reading.begin(), reading.end(), base) != reading.end())
        return Fail(where, "base '" + base + "' is built on this skin");
      if (!ReadSkin(skins, base, *b, reading)) return false;
    }
    // Looked up afresh because ReadSkin may just have added it. The copy brings colours, scales,
    // attachments and aliases along.
    skin = *out_.FindSkin(base);
    return true;
  }

  // A skin may already be there because another one needed it as its base; it is skipped, so it
  // isn't added twice. File order therefore doesn't matter, and a base lands in skins ahead of
  // those built on it.
  bool ReadSkins() {
    auto it = root_.find("skins");
    if (it == root_.end()) return true;
    if (!it->is_object()) return Fail("skins", "expected an object of skins by name");
    std::vector<std::string> reading;
    for (auto& [name, s] : it->items())
      if (!out_.FindSkin(name) && !ReadSkin(*it, name, s, reading)) return false;
    return true;
  }

  // reading: the skins whose bases are being read, to catch a skin built on itself.
  bool ReadSkin(const Json& skins, const std::string& name, const Json& s, std::vector<std::string>& reading) {
    std::string where = "skin '" + name + "'";
    if (!s.is_object()) return Fail(where, "expected an object");
    for (auto& [key, value] : s.items())
      if (key != "base" && key != "bones" && key != "slots" && key != "attachments" && key != "animations")
        return Fail(where, "unknown field '" + key + "' (base, bones, slots, attachments, animations)");
    SkinData skin;
    reading.push_back(name);
    bool based = StartFromBase(skins, s, skin, where, reading);
    // Popped on failure as well, so reading holds only the chain of skins whose bases are still
    // open.
    reading.pop_back();
    if (!based) return false;
    // Set after the base is copied, since the copy carries the base's name.
    skin.name = name;
    if (auto b = s.find("bones"); b != s.end()) {
      if (!b->is_object()) return Fail(where, "'bones' maps bone names to scale factors");
      for (auto& [bone, factor] : b->items()) {
        int index = out_.FindBone(bone);
        if (index < 0) return Fail(where, "no bone '" + bone + "'");
        // Replaces the inherited factor and doesn't multiply it: a base of 1.2 and a skin of 1.5
        // give 1.5.
        if (!Pair(factor, skin.boneScale[static_cast<std::size_t>(index)], where + " bone '" + bone + "'"))
          return false;
      }
    }
    if (auto sl = s.find("slots"); sl != s.end()) {
      if (!sl->is_object()) return Fail(where, "'slots' maps slot names to colours");
      for (auto& [slot, colour] : sl->items()) {
        int index = out_.FindSlot(slot);
        if (index < 0) return Fail(where, "no slot '" + slot + "'");
        Color c;
        std::string err = ReadColor(colour, c);
        if (!err.empty()) return Fail(where + " slot '" + slot + "'", err);
        skin.slotColor[static_cast<std::size_t>(index)] = c;
      }
    }
    if (auto at = s.find("attachments"); at != s.end() && !ReadSkinAttachments(*at, skin, where)) return false;
    if (auto a = s.find("animations"); a != s.end()) {
      if (!a->is_object()) return Fail(where, "'animations' maps the species' names to the rig's");
      for (auto& [alias, target] : a->items()) {
        if (!target.is_string()) return Fail(where + " animation '" + alias + "'", "expected a name");
        skin.aliases[alias] = target.get<std::string>();
      }
    }
    // Runs after the skin's own entries have replaced inherited ones of the same name, so it
    // checks the final map.
    for (auto& [alias, target] : skin.aliases)
      if (!out_.FindAnimation(target)) return Fail(where, "'" + alias + "' names no animation '" + target + "'");
    // Added only when complete, so FindSkin can't hand out a half-read skin as a base.
    out_.skins.push_back(std::move(skin));
    return true;
  }

  bool Curved(const Json& key, Curve& curve, const std::string& where) {
    std::string err = ReadCurve(key, curve);
    return err.empty() || Fail(where, err);
  }

  // Reads the keys of one timeline; read(key, value) takes the value out of a key object.
  template <class V, class ReadValue>
  bool ReadKeys(const Json& keys, std::vector<Keyframe<V>>& out, const std::string& where, float& last,
                ReadValue read) {
    if (!keys.is_array()) return Fail(where, "expected an array of keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const Json& k = keys[i];
      std::string at = where + " key " + std::to_string(i);
      if (!k.is_object()) return Fail(at, "expected an object");
      Keyframe<V> key;
      // A key without "time" sits at 0, and one without "curve" is linear.
      if (!Number(k, "time", key.time, at) || !Curved(k, key.curve, at) || !read(k, key.value, at)) return false;
      if (key.time < 0) return Fail(at, "time below 0");
      // Shared by all timelines and events of one animation; ReadAnimations takes the duration
      // from it.
      last = std::max(last, key.time);
      out.push_back(key);
    }
    // Sampling needs time order, which the file need not keep. Keys at the same time stay in file
    // order, which allows a jump: the value runs up to the first key and goes on from the last.
    SortKeys(out);
    return true;
  }

  // Each "name": {"kind": [keys], ...} of an animation's bones or slots: find resolves the name to an
  // index, read(index, kind, keys, where) reads one timeline.
  template <class Find, class ReadTimeline>
  bool ForEachTimeline(const Json& map, const std::string& where, const std::string& what, Find find,
                       ReadTimeline read) {
    // Handles all timelines of one name before the next name, an order that ReadBoneTimelines
    // relies on for grouping.
    if (!map.is_object()) return Fail(where, "'" + what + "s' maps " + what + " names to timelines");
    for (auto& [name, t] : map.items()) {
      std::string at = where + " " + what + " '" + name + "'";
      int index = find(name);
      if (index < 0) return Fail(at, "no such " + what);
      if (!t.is_object()) return Fail(at, "expected an object of timelines");
      for (auto& [kind, keys] : t.items())
        if (!read(index, kind, keys, at)) return false;
    }
    return true;
  }

  bool ReadBoneTimelines(const Json& bones, AnimationData& anim, const std::string& where, float& last) {
    auto find = [this](const std::string& n) { return out_.FindBone(n); };
    return ForEachTimeline(bones, where, "bone", find, [&](int bone, const std::string& kind, const Json& keys,
                                                           const std::string& at) {
      // Called once per kind, so "rotate" and "scale" of one bone must share an entry. Comparing
      // with the last entry is enough, because a bone's kinds arrive one after another.
      if (anim.bones.empty() || anim.bones.back().bone != bone) anim.bones.push_back(BoneTimeline{bone, {}, {}, {}});
      BoneTimeline& tl = anim.bones.back();
      if (kind == "rotate")
        return ReadKeys(keys, tl.rotate, at + " rotate", last,
                        [this](const Json& k, float& v, const std::string& w) { return Number(k, "angle", v, w); });
      if (kind != "translate" && kind != "scale")
        return Fail(at, "unknown timeline '" + kind + "' (rotate, translate, scale)");
      // An axis left out of a key gets the neutral value: {"x": 2} means (2, 1) for scale and (2,
      // 0) for translate.
      float base = kind == "scale" ? 1.0f : 0.0f;
      auto& out = kind == "scale" ? tl.scale : tl.translate;
      return ReadKeys(keys, out, at + " " + kind, last, [this, base](const Json& k, Vec2& v, const std::string& w) {
        v = {base, base};
        return Number(k, "x", v.x, w) && Number(k, "y", v.y, w);
      });
    });
  }

  bool ReadSlotTimelines(const Json& slots, AnimationData& anim, const std::string& where, float& last) {
    auto find = [this](const std::string& n) { return out_.FindSlot(n); };
    return ForEachTimeline(slots, where, "slot", find, [&](int slot, const std::string& kind, const Json& keys,
                                                           const std::string& at) {
      // Colour is the one kind allowed, so a slot gets at most one timeline and needs no grouping
      // as bones do.
      if (kind != "color") return Fail(at, "unknown timeline '" + kind + "' (color)");
      anim.slots.push_back(SlotTimeline{slot, {}});
      return ReadKeys(keys, anim.slots.back().color, at + " color", last,
                      [this](const Json& k, Color& v, const std::string& w) {
                        auto c = k.find("color");
                        if (c == k.end()) return Fail(w, "a colour key needs 'color'");
                        std::string err = ReadColor(*c, v);
                        return err.empty() || Fail(w, err);
                      });
    });
  }

  bool ReadEvents(const Json& events, AnimationData& anim, const std::string& where, float& last) {
    if (!events.is_array()) return Fail(where, "'events' should be an array");
    for (std::size_t i = 0; i < events.size(); ++i) {
      const Json& e = events[i];
      std::string at = where + " event " + std::to_string(i);
      if (!e.is_object()) return Fail(at, "expected an object");
      EventKey key;
      if (!Number(e, "time", key.time, at) || !Text(e, "name", key.name, at) || !Text(e, "string", key.text, at))
        return false;
      if (key.name.empty()) return Fail(at, "an event needs a name");
      if (key.time < 0) return Fail(at, "time below 0");
      // An event after the last key lengthens the animation, so it falls within the duration.
      last = std::max(last, key.time);
      anim.events.push_back(std::move(key));
    }
    // Events at the same time keep their file order.
    std::stable_sort(anim.events.begin(), anim.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return true;
  }

  bool ReadAnimations() {
    auto it = root_.find("animations");
    if (it == root_.end()) return true;
    if (!it->is_object()) return Fail("animations", "expected an object of animations by name");
    for (auto& [name, a] : it->items()) {
      std::string where = "animation '" + name + "'";
      if (!a.is_object()) return Fail(where, "expected an object");
      AnimationData anim;
      anim.name = name;
      float last = 0;
      if (auto b = a.find("bones"); b != a.end() && !ReadBoneTimelines(*b, anim, where, last)) return false;
      if (auto s = a.find("slots"); s != a.end() && !ReadSlotTimelines(*s, anim, where, last)) return false;
      if (auto e = a.find("events"); e != a.end() && !ReadEvents(*e, anim, where, last)) return false;
      // Goes in as the default, which Number keeps when "duration" is absent.
      anim.duration = last;
      if (!Number(a, "duration", anim.duration, where)) return false;
      // A given duration may extend the animation but not cut it: with the last key at 1.5, a
      // duration of 1 gives 1.5 and one of 2 gives 2.
      anim.duration = std::max(anim.duration, last);
      out_.animations.push_back(std::move(anim));
    }
    return true;
  }

  const Json& root_;
  SkeletonData& out_;
  std::string error_;
};

}  // namespace

// All or nothing: returns a complete rig, or null with the reason in error. On success error isn't
// touched.
std::shared_ptr<SkeletonData> ParseSkeleton(const Json& json, const std::string& name, std::string& error) {
  auto data = std::make_shared<SkeletonData>();
  data->name = name;
  Reader reader(json, *data);
  if (!reader.Read()) {
    error = reader.error();
    return nullptr;
  }
  return data;
}

// Returns null after logging when the text is missing, isn't valid JSON or doesn't describe a rig.
// The path without folder and extension becomes the rig's name, which SkeletonAnimation uses in
// its warnings.
std::shared_ptr<SkeletonData> ResourceLoader<SkeletonData>::Load(const std::string& path) {
  std::string file = "skeletons/" + path + ".json";
  auto text = Resources::ReadText(file);
  std::string label = Resources::Source().Label(file);
  if (!text) {
    Log::Error(label + ": no such skeleton");
    return nullptr;
  }
  std::string error;
  auto json = ParseJson(*text, error);
  if (!json) {
    Log::Error(label + ": " + error);
    return nullptr;
  }
  auto data = ParseSkeleton(*json, path, error);
  if (!data) {
    Log::Error(label + ": " + error);
    return nullptr;
  }
  // The rig still loads: the renderer skips a part it cannot find and draws the rest.
  if (std::string missing = MissingPicture(*data, Resources::All()); !missing.empty()) Log::Error(label + ": " + missing);
  return data;
}

}  // namespace engine
