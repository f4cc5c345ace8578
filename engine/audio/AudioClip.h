#pragma once

#include <string>
#include <utility>

namespace engine {

// A sound asset as the headless engine knows it: a name and a length in seconds.
// Clips are values; two clips are the same sound when their names and lengths match.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string clipName, float lengthSeconds); // Require: length >= 0

    const std::string& Name() const { return name; }
    float Length() const { return length; }

    friend bool operator==(const AudioClip&, const AudioClip&) = default;

private:
    std::string name;
    float length = 0.0f;
};

} // namespace engine
