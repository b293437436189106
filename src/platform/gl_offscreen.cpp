// An offscreen GL ES 2 context through SDL.
#include "platform/gl_offscreen.h"

#include <dlfcn.h>

#include <cstdlib>

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <string>

namespace hm {

Result<std::unique_ptr<OffscreenGl>> OffscreenGl::create() {
  // No display is needed; a caller's own choice of video driver is kept.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // Mesa keeps some memory for the life of the process. Once SDL unloads the driver, the leak checker no longer sees
  // where that memory is held and reports it for every context made; so the driver stays loaded.
  for (const char* library : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(library, RTLD_NOW | RTLD_NODELETE);
  }
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure{std::string("no video: ") + SDL_GetError()};
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  std::unique_ptr<OffscreenGl> gl(new OffscreenGl);
  // The window is only there to own the context; drawing goes to framebuffer objects.
  SDL_Window* window = SDL_CreateWindow("harrowmere", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Failure{std::string("no window for GL: ") + SDL_GetError()};
  }
  gl->window_ = window;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return Failure{std::string("no GL ES 2 context: ") + SDL_GetError()};
  gl->context_ = context;
  return gl;
}

OffscreenGl::~OffscreenGl() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) {
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void OffscreenGl::makeCurrent() {
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
}

void OffscreenGl::finish() { glFinish(); }

GlFramebuffer::GlFramebuffer(int width, int height) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

GlFramebuffer::~GlFramebuffer() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

}  // namespace hm
