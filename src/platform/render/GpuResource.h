#pragma once
#include <cstdint>
#include <memory>

namespace pf {

// What a drawing backend keeps for an asset (a GL texture, vertex buffers). The asset owns it, so
// it goes with the asset; `version` tells the backend when the asset's data changed.
class GpuResource {
public:
    virtual ~GpuResource() = default;
    std::uint32_t version = 0;
};

// The slot an asset carries for its backend data.
struct GpuSlot {
    std::shared_ptr<GpuResource> resource;
};

}  // namespace pf
