/*
 * Defines the OpenGL function pointers, fills them through SDL, and tracks whether a context is
 * alive and its number.
 */
#include "platform/render/gl/GlApi.h"

#include <SDL.h>

namespace pf::gl {

#define PF_GL_DEFINE(type, name) type name = nullptr;
PF_GL_FUNCTIONS(PF_GL_DEFINE)
#undef PF_GL_DEFINE

namespace {
bool gContextAlive = false;
unsigned gGeneration = 0;
}

// Stops at the first missing function: pointers before it are already set, and later ones keep
// their old values.
bool LoadFunctions(std::string& error) {
#define PF_GL_LOAD(type, name)                                                    \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));                  \
    if (!name) {                                                                  \
        error = "the OpenGL function " #name " is missing";                       \
        return false;                                                             \
    }
    PF_GL_FUNCTIONS(PF_GL_LOAD)
#undef PF_GL_LOAD
    return true;
}

bool ContextAlive() { return gContextAlive; }
void SetContextAlive(bool alive) {
    // Only the change from dead to alive counts as a new context.
    if (alive && !gContextAlive) ++gGeneration;
    gContextAlive = alive;
}
unsigned ContextGeneration() { return gGeneration; }

}  // namespace pf::gl
