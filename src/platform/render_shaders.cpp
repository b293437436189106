// Shader sources and their compilation. Each fill effect works on straight (not premultiplied) colour and hands back
// premultiplied colour, so it never darkens half-transparent edges.
#include "platform/render_shaders.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

namespace hm {

namespace {

// u_pixelToClip holds the scale in xy and the offset in zw. With the values the renderer passes
// for an 800 by 600 framebuffer (2/800, -2/600, -1, 1), pixel (0, 0) lands on clip (-1, 1) and
// (800, 600) on (1, -1), so y is flipped here. The attribute names must match those bound in
// ShaderCache::get.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute vec2 a_mask0;
attribute vec2 a_mask1;
attribute vec2 a_mask2;
uniform vec4 u_pixelToClip;
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_mask0;
varying vec2 v_mask1;
varying vec2 v_mask2;
void main() {
  v_texCoord = a_texCoord;
  v_color = a_color;
  v_mask0 = a_mask0;
  v_mask1 = a_mask1;
  v_mask2 = a_mask2;
  gl_Position = vec4(a_position * u_pixelToClip.xy + u_pixelToClip.zw, 0.0, 1.0);
}
)";

// The order is source, effect, then masks. The effect divides by alpha first, guarding against
// zero: premultiplied 0.25 at alpha 0.5 is straight 0.5; adding 0.2 under EFFECT 3 gives 0.7,
// handed back as 0.35. A mask then scales all four channels alike, which keeps the colour
// premultiplied. The numbers tested by #if are the enums' integer values, so reordering Source or
// Effect would select the wrong branch.
constexpr const char* kFragmentShader = R"(
precision highp float;
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_mask0;
varying vec2 v_mask1;
varying vec2 v_mask2;
uniform sampler2D u_texture;
uniform sampler2D u_mask0;
uniform sampler2D u_mask1;
uniform sampler2D u_mask2;
uniform vec4 u_params[4];

const vec3 kLuma = vec3(0.299, 0.587, 0.114);

// A mask shows where it is light (its colour is premultiplied, so this is luminance times alpha). Beyond the picture
// its edge pixels go on.
float maskAt(sampler2D mask, vec2 at) { return dot(texture2D(mask, clamp(at, 0.0, 1.0)).rgb, kLuma); }

// c.x + c.y x + c.z x^2 + c.w x^3
float poly(float x, vec4 c) { return c.x + x * (c.y + x * (c.z + x * c.w)); }

vec4 applyEffect(vec4 premultiplied) {
  float alpha = premultiplied.a;
  vec3 rgb = alpha > 0.0 ? premultiplied.rgb / alpha : vec3(0.0);
#if EFFECT == 1
  rgb = mix(rgb, dot(rgb, kLuma) * u_params[0].rgb, u_params[0].a);
#elif EFFECT == 2
  float luma = dot(rgb, kLuma);
  vec4 toned = mix(u_params[0], u_params[1], luma);
  rgb = toned.rgb;
  alpha *= toned.a;
#elif EFFECT == 3
  rgb += u_params[0].x;
#elif EFFECT == 4
  rgb *= exp2(u_params[0].x);
#elif EFFECT == 5
  vec3 sepia = vec3(dot(rgb, vec3(0.393, 0.769, 0.189)), dot(rgb, vec3(0.349, 0.686, 0.168)),
                    dot(rgb, vec3(0.272, 0.534, 0.131)));
  rgb = mix(rgb, sepia, u_params[0].x);
#elif EFFECT == 6
  rgb = vec3(dot(rgb, kLuma));
#elif EFFECT == 7
  rgb = mix(rgb, vec3(dot(rgb, kLuma)), u_params[0].x);
#elif EFFECT == 8
  rgb = vec3(poly(rgb.r, u_params[0]), poly(rgb.g, u_params[1]), poly(rgb.b, u_params[2]));
  alpha = poly(alpha, u_params[3]);
#endif
  alpha = clamp(alpha, 0.0, 1.0);
  return vec4(clamp(rgb, 0.0, 1.0) * alpha, alpha);
}

void main() {
#if SOURCE == 0
  vec4 colour = v_color;
#elif SOURCE == 1
  vec4 colour = texture2D(u_texture, v_texCoord) * v_color;
#else
  vec4 colour = v_color * texture2D(u_texture, v_texCoord).a;
#endif
#if EFFECT != 0
  colour = applyEffect(colour);
#endif
#if MASKS > 0
  colour *= maskAt(u_mask0, v_mask0);
#endif
#if MASKS > 1
  colour *= maskAt(u_mask1, v_mask1);
#endif
#if MASKS > 2
  colour *= maskAt(u_mask2, v_mask2);
#endif
  gl_FragColor = colour;
}
)";

// Turns the key into the lines that choose the shader's branches: a picture under two masks yields
// SOURCE 1 and MASKS 2. Each directive needs a line of its own, hence the newline after every
// value.
std::string defines(ShaderKey key) {
  return "#define SOURCE " + std::to_string(static_cast<int>(key.source)) + "\n#define EFFECT " +
         std::to_string(static_cast<int>(key.effect)) + "\n#define MASKS " + std::to_string(key.masks) + "\n";
}

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed character, so that an object without a log still gives a valid empty
  // string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

// Returns 0 on failure and leaves the driver's log in `error`; otherwise the caller owns the
// shader and must delete it.
GLuint compile(GLenum type, const std::string& prefix, const char* body, std::string& error) {
  const GLuint shader = glCreateShader(type);
  // GL joins both strings into one source. The defines come first because the body's #if lines
  // depend on them.
  const char* parts[] = {prefix.c_str(), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log goes with the shader, so it is read before the delete.
    error = infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

// Deleting programs needs the GL context still current.
ShaderCache::~ShaderCache() {
  for (const auto& [key, program] : programs_) glDeleteProgram(program.program);
}

// Only linked programs are stored, so a key that failed is compiled again when next asked for. The
// returned pointer stays good for the cache's lifetime, since map entries do not move; the
// renderer compares these pointers to skip needless program switches.
const ShaderProgram* ShaderCache::get(ShaderKey key) {
  if (const auto found = programs_.find(key); found != programs_.end()) return &found->second;
  const std::string prefix = defines(key);
  const GLuint vertex = compile(GL_VERTEX_SHADER, prefix, kVertexShader, error_);
  if (!vertex) return nullptr;
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, prefix, kFragmentShader, error_);
  if (!fragment) {
    glDeleteShader(vertex);
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Locations take effect only at link time, so they are bound before it. Sharing them lets one
  // set of attribute pointers serve every program.
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kTexCoord, "a_texCoord");
  glBindAttribLocation(program, kColor, "a_color");
  // Masks 0, 1 and 2 take slots 3, 4 and 5.
  for (int i = 0; i < kMaxMasks; ++i) {
    glBindAttribLocation(program, kFirstMaskCoord + i, ("a_mask" + std::to_string(i)).c_str());
  }
  glLinkProgram(program);
  // Still attached, the shaders are only marked here and go when the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error_ = infoLog(program, true);
    glDeleteProgram(program);
    return nullptr;
  }
  // glUniform1i writes to the program in use, so this must precede the sampler settings. The new
  // program stays in use on return.
  glUseProgram(program);
  // Texture units: 0 the picture, then one for each mask.
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
  // Samplers the key's mask count leaves out have location -1, which GL ignores.
  for (int i = 0; i < kMaxMasks; ++i) {
    glUniform1i(glGetUniformLocation(program, ("u_mask" + std::to_string(i)).c_str()), 1 + i);
  }
  // `params` stays -1 where the chosen effect reads no parameters.
  const ShaderProgram made{.program = program,
                           .pixelToClip = glGetUniformLocation(program, "u_pixelToClip"),
                           .params = glGetUniformLocation(program, "u_params")};
  return &programs_.emplace(key, made).first->second;
}

}  // namespace hm
