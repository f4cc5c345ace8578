#include "engine/audio/AudioPlayLog.h"

#include <algorithm>

namespace engine {

const char* AudioPlayKindName(AudioPlayKind kind) {
    switch (kind) {
    case AudioPlayKind::Play:
        return "Play";
    case AudioPlayKind::OneShot:
        return "OneShot";
    case AudioPlayKind::Delayed:
        return "Delayed";
    }
    return "?";
}

void AudioPlayLog::Add(AudioPlayRecord record) {
    records.push_back(std::move(record));
    // Emit a copy: a slot may add records (or clear the log) while it runs.
    const AudioPlayRecord added = records.back();
    recorded.Emit(added);
}

int AudioPlayLog::Count(std::string_view clipName) const {
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [&](const AudioPlayRecord& r) { return r.clip == clipName; }));
}

} // namespace engine
