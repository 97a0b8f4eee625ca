// The media files the timeline scenes of one uishot run load, each made once
// in a folder of the run: a scene used to encode its own pattern with ffmpeg
// and compute its own tone, a tenth of its time. Each answer is the file's
// path, or empty when it cannot be made (no ffmpeg: the scenes show empty
// rows). The folder goes with ZE_ReleaseShotMedia, after the engine.
#pragma once

#include <QString>

// ffmpeg's test pattern, 160x90 at 25 frames a second, of seconds: pattern.mp4.
QString ZE_ShotPattern(int seconds);
// A 16-bit mono WAV of a tone rising and falling in loudness, 12 s: tone.wav.
QString ZE_ShotTone();
// A 320x180 picture of colour bars: bars.png.
QString ZE_ShotBars();
void ZE_ReleaseShotMedia();
