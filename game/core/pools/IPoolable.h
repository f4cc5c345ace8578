#pragma once

#include <string>

#include "game/core/combat/IReceiverOnDestroy.h"

// A copy kept by Pooler. Key names the template the copy was made from; TimeToDie is the
// release clock: the largest finite float while handed out, the seconds left while a timed
// release is pending, 0 once released.
class IPoolable : public Modules::Common::Scripts::IReceiverOnDestroy {
public:
    virtual int InitalCapacity() const = 0;
    virtual int MaxAmount() const = 0;
    virtual const std::string& Key() const = 0;
    virtual void SetKey(std::string value) = 0;
    virtual float TimeToDie() const = 0;
    virtual void SetTimeToDie(float value) = 0;

    virtual void OnGet() = 0;      // each time the copy is handed out
    virtual void OnReleased() = 0; // each time the copy goes back
    virtual void OnCreated() = 0;  // once, right after the copy is made

    // Hands the copy back to the pooler now (0) or after releaseTime seconds of scaled time.
    void ReleaseToPool(float releaseTime);
};
