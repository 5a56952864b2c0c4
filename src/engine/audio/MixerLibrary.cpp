// The functions of SDL_mixer that the game and its tests call, each handing its call on to the library, which is
// opened at the first of them: see SharedLibrary.

#include <SDL_mixer.h>

#include "engine/core/SharedLibrary.h"

namespace {

// The static is built on the first call and shared by all the wrappers, so nothing is opened while
// the program merely starts up.
tilewyrm::SharedLibrary& Mixer() {
    static tilewyrm::SharedLibrary library("libSDL2_mixer-2.0.so.0");
    return library;
}

}  // namespace

extern "C" {

// Name, parameters and C linkage must match the declaration in SDL_mixer.h, since callers compile
// against that header and link to this definition.
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    TILEWYRM_REAL(Mixer(), Mix_OpenAudio);
    return real(frequency, format, channels, chunkSize);
}

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    TILEWYRM_REAL(Mixer(), Mix_QuerySpec);
    return real(frequency, format, channels);
}

void Mix_CloseAudio() {
    TILEWYRM_REAL(Mixer(), Mix_CloseAudio);
    real();
}

void Mix_Quit() {
    TILEWYRM_REAL(Mixer(), Mix_Quit);
    real();
}

// Mixer.cpp passes -1 to learn the count without changing it, so the argument must go through
// unaltered.
int Mix_AllocateChannels(int channels) {
    TILEWYRM_REAL(Mixer(), Mix_AllocateChannels);
    return real(channels);
}

// With a nonzero `freeSource` the library closes the stream itself, and the caller must not touch
// it afterwards.
Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* source, int freeSource) {
    TILEWYRM_REAL(Mixer(), Mix_LoadWAV_RW);
    return real(source, freeSource);
}

// Defining this needs a header that declares it as a function; where it is a macro, the definition
// would be expanded and fail to compile.
Mix_Chunk* Mix_LoadWAV(const char* file) {
    TILEWYRM_REAL(Mixer(), Mix_LoadWAV);
    return real(file);
}

Mix_Music* Mix_LoadMUS_RW(SDL_RWops* source, int freeSource) {
    TILEWYRM_REAL(Mixer(), Mix_LoadMUS_RW);
    return real(source, freeSource);
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
    TILEWYRM_REAL(Mixer(), Mix_FreeChunk);
    real(chunk);
}

void Mix_FreeMusic(Mix_Music* music) {
    TILEWYRM_REAL(Mixer(), Mix_FreeMusic);
    real(music);
}

int Mix_GroupChannel(int channel, int tag) {
    TILEWYRM_REAL(Mixer(), Mix_GroupChannel);
    return real(channel, tag);
}

// Returns a channel number, or -1 when none with the tag is free. 0 is a valid channel, so callers
// test for a negative result.
int Mix_GroupAvailable(int tag) {
    TILEWYRM_REAL(Mixer(), Mix_GroupAvailable);
    return real(tag);
}

int Mix_HaltGroup(int tag) {
    TILEWYRM_REAL(Mixer(), Mix_HaltGroup);
    return real(tag);
}

int Mix_Volume(int channel, int volume) {
    TILEWYRM_REAL(Mixer(), Mix_Volume);
    return real(channel, volume);
}

// `loops` counts repeats: 0 plays the chunk once, and -1 repeats it without end.
int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    TILEWYRM_REAL(Mixer(), Mix_PlayChannel);
    return real(channel, chunk, loops);
}

int Mix_PlayMusic(Mix_Music* music, int loops) {
    TILEWYRM_REAL(Mixer(), Mix_PlayMusic);
    return real(music, loops);
}

void Mix_Pause(int channel) {
    TILEWYRM_REAL(Mixer(), Mix_Pause);
    real(channel);
}

int Mix_Playing(int channel) {
    TILEWYRM_REAL(Mixer(), Mix_Playing);
    return real(channel);
}

// Asks about music only; channels are asked about through Mix_Playing.
int Mix_PlayingMusic() {
    TILEWYRM_REAL(Mixer(), Mix_PlayingMusic);
    return real();
}

}  // extern "C"
