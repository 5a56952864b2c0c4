#pragma once

#include "sounds/Sound.h"

namespace tilewyrm::sounds {

/// Plays a pitch (Hz) that is held for some seconds. The voice rings on for as long as the instrument would.
using Instrument = Voice (*)(double frequency, double seconds);

Voice MusicBox(double frequency, double seconds);
Voice Chime(double frequency, double seconds);
Voice Marimba(double frequency, double seconds);
Voice Harp(double frequency, double seconds);
Voice Pizzicato(double frequency, double seconds);
Voice Bass(double frequency, double seconds);
Voice Flute(double frequency, double seconds);
Voice Horn(double frequency, double seconds);
Voice Strings(double frequency, double seconds);

/// A dying sine that slides between two pitches: a bubble on the way up, a drum on the way down.
Voice Slide(double from, double to, double seconds);

/// A puff of noise whose colour moves between two pitches. It is loudest at the fraction `crest` of its length.
Voice Air(double from, double to, double seconds, double crest);

/// A knock on a small hollow block.
Voice WoodBlock(double frequency);

}  // namespace tilewyrm::sounds
