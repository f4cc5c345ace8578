#pragma once

#include <memory>
#include <vector>

// The plain loop the component frame is compared against. The loop lives in its own
// translation unit, which never sees a derived class, so the calls stay truly virtual.
namespace bench {

struct VirtualBase {
    virtual ~VirtualBase() = default;
    virtual void Update() = 0;
};

void UpdateAll(const std::vector<std::unique_ptr<VirtualBase>>& items);

} // namespace bench
