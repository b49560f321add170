// One maker per family of clips. Each fills out with clip.frames samples at any level; the caller
// levels them all alike afterwards.
#pragma once
#include <string>

#include "clip_gen/dsp.hpp"

namespace clipgen {

/// Roars, growls, cries and breaths, pitched and timed by the creature's size.
void CreatureVoice(Clip& clip, Buffer& out);
/// A short exclamation in a child's voice, spoken by espeak-ng; false when it could not speak.
/// The driver lines ("vr_") and the drivers' excited calls ("dino_excited").
bool ChildLine(Clip& clip, Buffer& out, const std::string& workDir);
/// A sung vowel in a child's range, for a machine without espeak-ng.
void ChildVowel(Clip& clip, Buffer& out);
/// Engines, splashes, cracks, snaps, clicks, pops, bubbles, whooshes, by the words of the name.
void Effect(Clip& clip, Buffer& out);
/// A looping tune with a melody of its own, by screen or level stage.
void Music(Clip& clip, Buffer& out);
/// A looping ambient bed: jungle, wind, water, underwater, cave, volcano.
void Ambience(Clip& clip, Buffer& out);

}  // namespace clipgen
