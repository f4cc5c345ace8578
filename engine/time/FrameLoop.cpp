#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Require.h"

namespace engine {

namespace {
FrameLoop*& CurrentLoop() {
    static FrameLoop* current = nullptr;
    return current;
}

constexpr std::size_t PhaseCount = 5;
// Leeway when comparing the fixed-step accumulator, so float sums of frame times that are
// meant to equal a whole number of fixed steps run all of them.
constexpr float FixedEpsilon = 1e-5f;
} // namespace

// The steps of every phase. Lives in a shared_ptr so a Subscription that outlives the loop
// finds it expired instead of dangling.
class FrameLoop::StepTable final : public detail::SignalCore {
public:
    struct Entry {
        int order = 0;
        std::uint64_t id = 0; // also the insertion sequence; 0 once removed
        std::function<void()> fn;
    };

    std::uint64_t Add(FramePhase which, int order, std::function<void()> fn) {
        const std::uint64_t id = ++nextId;
        auto& list = phases[Index(which)];
        if (list.running) {
            list.pending.push_back({order, id, std::move(fn)});
        } else {
            Insert(list.entries, {order, id, std::move(fn)});
        }
        return id;
    }

    void Disconnect(std::uint64_t id) override {
        for (auto& list : phases) {
            if (Remove(list.entries, id, list.running) || Remove(list.pending, id, false)) {
                if (list.running) list.dirty = true;
                return;
            }
        }
    }

    void Run(FramePhase which) {
        auto& list = phases[Index(which)];
        list.running = true;
        // Index loop: Add during the pass goes to pending, Remove only blanks entries.
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            Entry& e = list.entries[i];
            if (e.id == 0) continue;
            try {
                e.fn();
            } catch (...) {
                ReportException("frame step", std::current_exception());
            }
        }
        list.running = false;
        if (list.dirty) {
            std::erase_if(list.entries, [](const Entry& e) { return e.id == 0; });
            list.dirty = false;
        }
        if (!list.pending.empty()) {
            for (auto& e : list.pending)
                Insert(list.entries, std::move(e));
            list.pending.clear();
        }
    }

private:
    struct PhaseList {
        std::vector<Entry> entries; // sorted by (order, id)
        std::vector<Entry> pending; // added while the phase ran
        bool running = false;
        bool dirty = false;
    };

    static std::size_t Index(FramePhase which) { return static_cast<std::size_t>(which); }

    static void Insert(std::vector<Entry>& entries, Entry e) {
        auto at = std::upper_bound(entries.begin(), entries.end(), e, [](const Entry& a, const Entry& b) {
            return a.order != b.order ? a.order < b.order : a.id < b.id;
        });
        entries.insert(at, std::move(e));
    }

    // While the list runs the entry is only blanked (its function may be the one running).
    static bool Remove(std::vector<Entry>& entries, std::uint64_t id, bool running) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id != id) continue;
            if (running) {
                it->id = 0;
            } else {
                entries.erase(it);
            }
            return true;
        }
        return false;
    }

    std::array<PhaseList, PhaseCount> phases;
    std::uint64_t nextId = 0;
};

FrameLoop::FrameLoop() : steps(std::make_shared<StepTable>()) {
    previous = CurrentLoop();
    CurrentLoop() = this;
}

FrameLoop::~FrameLoop() {
    // Unlink from the chain of live loops, wherever this one sits in it.
    if (CurrentLoop() == this) {
        CurrentLoop() = previous;
        return;
    }
    for (FrameLoop* l = CurrentLoop(); l != nullptr; l = l->previous) {
        if (l->previous == this) {
            l->previous = previous;
            return;
        }
    }
}

FrameLoop& FrameLoop::Current() {
    FrameLoop* loop = CurrentLoop();
    Require(loop != nullptr, "No FrameLoop exists");
    return *loop;
}

FrameLoop* FrameLoop::TryCurrent() {
    return CurrentLoop();
}

Subscription FrameLoop::AddStep(FramePhase which, int order, std::function<void()> step) {
    Require(static_cast<bool>(step), "FrameLoop::AddStep needs a function");
    const std::uint64_t id = steps->Add(which, order, std::move(step));
    return Subscription(steps, id);
}

float FrameLoop::DeltaTime() const {
    return inFixedStep ? fixedDeltaTime : deltaTime;
}

void FrameLoop::SetFixedDeltaTime(float seconds) {
    Require(seconds > 0.0f, "Fixed delta time must be positive");
    fixedDeltaTime = seconds;
}

void FrameLoop::SetTimeScale(float scale) {
    Require(scale >= 0.0f, "Time scale must not be negative");
    timeScale = scale;
}

int FrameLoop::TargetFrameRate() const {
    return targetFrameRate != -1 ? targetFrameRate : Application::TargetFrameRate();
}

int FrameLoop::EffectiveTargetFrameRate() const {
    const int fps = TargetFrameRate();
    return fps > 0 ? fps : 60;
}

void FrameLoop::RunPhase(FramePhase which) {
    phase = which;
    steps->Run(which);
}

void FrameLoop::Step(float realDeltaSeconds) {
    Require(!inFrame, "FrameLoop::Step called from inside a frame");
    Require(realDeltaSeconds >= 0.0f, "Frame time must not be negative");
    // Keep the table alive even if a step destroys the loop's owner's systems.
    std::shared_ptr<StepTable> keep = steps;
    inFrame = true;
    ++frameCount;
    unscaledDeltaTime = realDeltaSeconds;
    unscaledTime += realDeltaSeconds;
    deltaTime = std::min(realDeltaSeconds * timeScale, MaximumDeltaTime);
    time += deltaTime;

    fixedAccumulator += deltaTime;
    while (fixedAccumulator + FixedEpsilon >= fixedDeltaTime) {
        fixedAccumulator = std::max(0.0f, fixedAccumulator - fixedDeltaTime);
        ++fixedStepCount;
        fixedTime += fixedDeltaTime;
        inFixedStep = true;
        RunPhase(FramePhase::FixedUpdate);
        inFixedStep = false;
    }

    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::EndOfFrame);
    RunPhase(FramePhase::Cleanup);
    inFrame = false;
}

} // namespace engine
