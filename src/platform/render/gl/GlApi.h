/*
 * Declares the OpenGL functions as pointers in pf::gl and the calls that track the life of the
 * context. One macro list names each function once, and different macros passed to it produce the
 * declarations here and the definitions and loading code in GlApi.cpp. A context must be current
 * before LoadFunctions runs, and LoadFunctions must succeed before the gl names are called. Code
 * that owns GPU objects stores ContextGeneration when it creates them and later asks
 * OwnedByCurrentContext before it uses or deletes them.
 */
#pragma once
// The OpenGL 3.3 core entry points, loaded through SDL once a context exists (no loader
// library). Code in namespace pf::gl (or with `using namespace pf::gl;`) calls them by their
// usual names: glClear(GL_COLOR_BUFFER_BIT).
#include <GL/glcorearb.h>

#include <string>

namespace pf::gl {

// Each row gives a pointer type and a function name to the macro passed as X. To add a function,
// add one row here; its declaration, definition and loading follow by themselves. The name is also
// turned into the string that SDL looks up, so it must be spelled exactly as OpenGL spells it. A
// row makes the function compulsory, since LoadFunctions fails if it is missing, so an optional
// extension function does not belong here. Each row but the last needs its closing backslash, and
// a // comment inside the list would swallow the rows after it.
#define PF_GL_FUNCTIONS(X)                                                                      \
    X(PFNGLGETSTRINGPROC, glGetString)                                                          \
    X(PFNGLGETINTEGERVPROC, glGetIntegerv)                                                      \
    X(PFNGLGETERRORPROC, glGetError)                                                            \
    X(PFNGLVIEWPORTPROC, glViewport)                                                            \
    X(PFNGLSCISSORPROC, glScissor)                                                              \
    X(PFNGLCLEARCOLORPROC, glClearColor)                                                        \
    X(PFNGLCLEARDEPTHPROC, glClearDepth)                                                        \
    X(PFNGLCLEARPROC, glClear)                                                                  \
    X(PFNGLENABLEPROC, glEnable)                                                                \
    X(PFNGLDISABLEPROC, glDisable)                                                              \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                                                          \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                                                          \
    X(PFNGLCOLORMASKPROC, glColorMask)                                                          \
    X(PFNGLBLENDFUNCPROC, glBlendFunc)                                                          \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)                                          \
    X(PFNGLCULLFACEPROC, glCullFace)                                                            \
    X(PFNGLFRONTFACEPROC, glFrontFace)                                                          \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                                                      \
    X(PFNGLREADPIXELSPROC, glReadPixels)                                                        \
    X(PFNGLREADBUFFERPROC, glReadBuffer)                                                        \
    X(PFNGLFINISHPROC, glFinish)                                                                \
    X(PFNGLFLUSHPROC, glFlush)                                                                  \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                                                      \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                                                \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                                                      \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                                                  \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                                        \
    X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                                                  \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                                                  \
    X(PFNGLTEXPARAMETERIVPROC, glTexParameteriv)                                                \
    X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                                                \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                                                        \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                                  \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                                                        \
    X(PFNGLBUFFERDATAPROC, glBufferData)                                                        \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                                                  \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                                              \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                                        \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                                              \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)                              \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                                      \
    X(PFNGLDRAWELEMENTSPROC, glDrawElements)                                                    \
    X(PFNGLDRAWARRAYSPROC, glDrawArrays)                                                        \
    X(PFNGLCREATESHADERPROC, glCreateShader)                                                    \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                                                    \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                                                  \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                                      \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                                            \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                                                    \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                                  \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                                                    \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                                      \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                                    \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                                          \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                                  \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                                                        \
    X(PFNGLBINDATTRIBLOCATIONPROC, glBindAttribLocation)                                        \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                                        \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                                                          \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                                                          \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                                                          \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                                                          \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                                                          \
    X(PFNGLUNIFORM4FVPROC, glUniform4fv)                                                        \
    X(PFNGLUNIFORMMATRIX3FVPROC, glUniformMatrix3fv)                                            \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                                            \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                                              \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                                        \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                                              \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)                                    \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)                                \
    X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                                            \
    X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)                                      \
    X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                                            \
    X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)                                      \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)                              \
    X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)                                              \
    X(PFNGLGETSTRINGIPROC, glGetStringi)                                                        \
    X(PFNGLGENQUERIESPROC, glGenQueries)                                                        \
    X(PFNGLDELETEQUERIESPROC, glDeleteQueries)                                                  \
    X(PFNGLBEGINQUERYPROC, glBeginQuery)                                                        \
    X(PFNGLENDQUERYPROC, glEndQuery)                                                            \
    X(PFNGLGETQUERYOBJECTUI64VPROC, glGetQueryObjectui64v)

// Turns the row for glClear into "extern PFNGLCLEARPROC glClear;". The extern matters because this
// header is included by several sources: without it each would define its own pointer and the link
// would fail on duplicates. The single definition, starting as nullptr, comes from the same list
// in GlApi.cpp. The helper macro is undefined straight after use so that it does not leak into
// files that include this header.
#define PF_GL_DECLARE(type, name) extern type name;
// The expansion sits inside pf::gl, so these are namespace variables and not the global functions
// of a system OpenGL library. They are shared by the whole program: loading again overwrites them
// for all callers. Until LoadFunctions has filled them they are null, and calling one then is
// undefined behaviour.
PF_GL_FUNCTIONS(PF_GL_DECLARE)
#undef PF_GL_DECLARE

// Loads every entry point of the current context; false with the missing one's name.
bool LoadFunctions(std::string& error);
// Whether the game's GL context is alive, and which one it is (each new context gets a new
// number): GPU objects belong to the context they were made in and are deleted only in it.
bool ContextAlive();
// Call it with true once a context is ready and with false when it goes away. Only the step from
// false to true raises the number: starting at 0, true gives 1, a second true leaves 1, false
// leaves 1, and the next true gives 2. A context that replaces another must therefore be reported
// with a false in between, or objects of the old one would still pass OwnedByCurrentContext.
void SetContextAlive(bool alive);
// Gives 0 until the first context is reported alive, so an object that stores 0 does not match the
// first live context, which is number 1. The number stays the same after a context dies, which is
// why OwnedByCurrentContext tests ContextAlive as well: comparing numbers alone would still accept
// objects of the dead context.
unsigned ContextGeneration();
// True when an object made in context `generation` can still be used (and deleted).
inline bool OwnedByCurrentContext(unsigned generation) { return ContextAlive() && generation == ContextGeneration(); }

}  // namespace pf::gl
