/*
 * Wraps two GPU queries, one of them used only where the driver has the extension, in a Begin and
 * End pair. The constructor needs a live context with its functions loaded, and End reads both
 * results back.
 */
#include "platform/render/gl/GlFragmentCounter.h"

#include <cstring>

namespace pf::gl {
namespace {

// Core profiles offer extension names only one by one, by index.
bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (ext && std::strcmp(ext, name) == 0) return true;
    }
    return false;
}

long long Result(GLuint query) {
    GLuint64 value = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &value);
    return static_cast<long long>(value);
}

}  // namespace

GlFragmentCounter::GlFragmentCounter() : statistics_(HasExtension("GL_ARB_pipeline_statistics_query")) {
    glGenQueries(1, &shaded_);
    glGenQueries(1, &passed_);
}

GlFragmentCounter::~GlFragmentCounter() {
    if (!ContextAlive()) return;
    glDeleteQueries(1, &shaded_);
    glDeleteQueries(1, &passed_);
}

void GlFragmentCounter::Begin() {
    // A second Begin without End is ignored, since starting an active query again is a GL error.
    if (running_) return;
    if (statistics_) glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, shaded_);
    glBeginQuery(GL_SAMPLES_PASSED, passed_);
    running_ = true;
}

void GlFragmentCounter::End(long long& fragmentsShaded, long long& samplesPassed) {
    fragmentsShaded = samplesPassed = -1;
    if (!running_) return;
    running_ = false;
    // Both queries are closed before either is read, because GL refuses results from an active
    // query.
    if (statistics_) glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    glEndQuery(GL_SAMPLES_PASSED);
    if (statistics_) fragmentsShaded = Result(shaded_);
    samplesPassed = Result(passed_);
}

}  // namespace pf::gl
