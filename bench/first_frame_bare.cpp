// The yardstick of the first-frame benchmark: an SDL window with a GL ES 2 context that draws one triangle, shows it
// and says so on standard output.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <initializer_list>
#include <utility>

int main() {
  // The hint and the attributes come before the window and context are made, since SDL reads them
  // at that point.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 720,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return 1;

  const char* vertexSource = "attribute vec2 p; void main() { gl_Position = vec4(p, 0.0, 1.0); }";
  const char* fragmentSource = "precision mediump float; void main() { gl_FragColor = vec4(0.9, 0.7, 0.3, 1.0); }";
  const GLuint program = glCreateProgram();
  for (auto [kind, source] :
       {std::pair{GL_VERTEX_SHADER, vertexSource}, std::pair{GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  // A bound location takes effect only at linking, so this comes before glLinkProgram. Location 0
  // is the one the triangle is fed to below.
  glBindAttribLocation(program, 0, "p");
  glLinkProgram(program);
  glUseProgram(program);
  const GLfloat triangle[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
  // With no buffer bound, GL reads the points straight from this array when it draws, so the array
  // must live until glDrawArrays.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, triangle);
  glEnableVertexAttribArray(0);
  glClearColor(0.09f, 0.23f, 0.26f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  SDL_GL_SwapWindow(window);
  // Waits for the GL work to finish, so that the line below is not written ahead of it.
  glFinish();
  std::puts("presented");
  // Standard output into a pipe is held back until flushed. Without this the line would leave only
  // at exit, and the reader's time would include the closing down.
  std::fflush(stdout);

  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
