#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Signal.h"

namespace engine {

enum class AudioPlayKind { Play, OneShot, Delayed };

const char* AudioPlayKindName(AudioPlayKind kind);

// One sound that became audible: which clip, from which source, when and how loud.
struct AudioPlayRecord {
    int frame = 0;      // frame loop frame count when it started
    float time = 0.0f;  // unscaled seconds since the loop started
    std::string source; // path of the source's scene object
    std::string clip;
    float volume = 1.0f; // source volume times the one-shot's volume scale
    float pitch = 1.0f;
    AudioPlayKind kind = AudioPlayKind::Play;
    bool loop = false;
    bool muted = false;
};

// Everything the audio sources played, in order, for tests and the runner's output.
class AudioPlayLog {
public:
    void Add(AudioPlayRecord record);
    std::span<const AudioPlayRecord> Records() const { return records; }
    std::size_t Size() const { return records.size(); }
    int Count(std::string_view clipName) const;
    const AudioPlayRecord* Last() const { return records.empty() ? nullptr : &records.back(); }
    void Clear() { records.clear(); }

    // On by default; off, nothing is recorded (and no record is built), for a run that reads no
    // log and must not grow one without bound.
    void SetRecording(bool on) { recording = on; }
    bool IsRecording() const { return recording; }

    // Raised after each record is added.
    Signal<const AudioPlayRecord&>& Recorded() { return recorded; }

private:
    std::vector<AudioPlayRecord> records;
    bool recording = true;
    Signal<const AudioPlayRecord&> recorded;
};

} // namespace engine
