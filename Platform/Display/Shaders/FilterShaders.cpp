#include <string>

#include "Platform/Display/Shaders/ShaderSources.h"

namespace platform::shaders {

namespace {

// A separable Gaussian over what lies beneath, nine taps spread over `radius` pixels along `axis`.
#define BLUR_PROGRAM(parameter, axis)                                                      \
  "uniform float " parameter ";\n"                                                         \
  "vec4 effect() {\n"                                                                      \
  "  const float weights[5] = float[5](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);\n" \
  "  vec2 step_size = " axis " * max(" parameter ", 0.0) / 4.0 / u_target_size;\n"          \
  "  vec2 here = gl_FragCoord.xy / u_target_size;\n"                                       \
  "  vec3 sum = texture(u_screen, here).rgb * weights[0];\n"                               \
  "  for (int i = 1; i < 5; ++i) {\n"                                                      \
  "    sum += texture(u_screen, here + step_size * float(i)).rgb * weights[i];\n"          \
  "    sum += texture(u_screen, here - step_size * float(i)).rgb * weights[i];\n"          \
  "  }\n"                                                                                  \
  "  return vec4(sum, source_at(v_local).a);\n"                                            \
  "}\n"

const char* const BlurVertical = BLUR_PROGRAM("v", "vec2(0.0, 1.0)");
const char* const BlurHorizontal = BLUR_PROGRAM("h", "vec2(1.0, 0.0)");

#undef BLUR_PROGRAM

}  // namespace

// Colour grading by a lookup table of N x N x N colours laid out as N tiles of N x N (a strip of
// N*N x N, or a square grid such as 512 x 512 for N = 64); red across a tile, green down it, blue
// from tile to tile. A table smaller than 4 pixels wide leaves colours as they are.
const char* const LutGrading = R"glsl(
vec3 lut_grade(sampler2D table, vec3 color) {
  ivec2 size = textureSize(table, 0);
  if (size.x < 4) return color;
  float n = floor(pow(float(size.x * size.y), 1.0 / 3.0) + 0.5);
  float columns = floor(float(size.x) / n);
  float slice = clamp(color.b, 0.0, 1.0) * (n - 1.0);
  float lower = floor(slice);
  float upper = min(lower + 1.0, n - 1.0);
  vec2 inTile = clamp(color.rg, 0.0, 1.0) * (n - 1.0) + 0.5;
  vec2 a = (vec2(mod(lower, columns), floor(lower / columns)) * n + inTile) / vec2(size);
  vec2 b = (vec2(mod(upper, columns), floor(upper / columns)) * n + inTile) / vec2(size);
  return mix(texture(table, a).rgb, texture(table, b).rgb, slice - lower);
}
)glsl";

namespace {

const std::string LutRectEffect = std::string(LutGrading) + R"glsl(
uniform sampler2D lut;
uniform float BlendStrength;
vec4 effect() {
  vec3 base = screen_color().rgb;
  return vec4(mix(base, lut_grade(lut, base), BlendStrength), source_at(v_local).a);
}
)glsl";

// Hides the part of the quad beyond the fraction "StartX" of its width.
const char* const RectMask = R"glsl(
uniform float StartX;
vec4 effect() {
  vec4 color = source_at(v_local);
  color.a *= step(v_local.x, StartX);
  return color;
}
)glsl";

}  // namespace

const std::vector<ProgramSource>& FilterPrograms() {
  static const std::vector<ProgramSource> programs = {
      {"shader30_filter_V", BlurVertical, true, {{"v", 1.0f}}},
      {"shader30_filter_H", BlurHorizontal, true, {{"h", 1.0f}}},
      {"lut_rect", LutRectEffect.c_str(), true, {{"BlendStrength", 1.0f}}},
      {"rect_mask", RectMask, false, {{"StartX", 1.0f}}},
  };
  return programs;
}

}  // namespace platform::shaders
