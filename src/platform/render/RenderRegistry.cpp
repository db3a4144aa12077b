/*
 * Holds the one shared registry, built on the first call.
 */
#include "platform/render/RenderRegistry.h"

namespace pf {

RenderRegistry& RenderRegistry::Get() {
    static RenderRegistry registry;
    return registry;
}

}  // namespace pf
