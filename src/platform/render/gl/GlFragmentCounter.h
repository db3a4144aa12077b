#pragma once
#include "platform/render/gl/GlApi.h"

namespace pf::gl {

// Counts, over one frame, the fragments the shaders ran for (where the driver has pipeline
// statistics) and the samples that passed the depth test. For benchmarks: End waits for the
// frame to finish rendering.
class GlFragmentCounter {
public:
    GlFragmentCounter();
    ~GlFragmentCounter();
    GlFragmentCounter(const GlFragmentCounter&) = delete;
    GlFragmentCounter& operator=(const GlFragmentCounter&) = delete;

    void Begin();
    // The counts since Begin (-1 for one the driver cannot count).
    void End(long long& fragmentsShaded, long long& samplesPassed);

private:
    bool statistics_ = false;  // GL_ARB_pipeline_statistics_query
    bool running_ = false;
    GLuint shaded_ = 0;
    GLuint passed_ = 0;
};

}  // namespace pf::gl
