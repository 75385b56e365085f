/*
 * Builds the effects that blend a drawn picture with the pixels beneath it and lists them under
 * their program names. A formula works per channel on 0..1 values and need not bound its result,
 * because the surrounding macro clamps it. The strength goes into the alpha, so the fading is left
 * to the blending that follows. Each listed effect calls screen_color(), which is why each entry
 * sets bReadsScreen.
 */
#include "Platform/Display/Shaders/ShaderSources.h"

namespace platform::shaders {

namespace {

// Every blend-mode program mixes the drawn colour (`top`) with what lies beneath (`base`) by its
// formula, then lays the result over the picture with the drawn alpha times "BlendStrength".
#define BLEND_PROGRAM(formula)                                                   \
  "uniform float BlendStrength;\n"                                               \
  "vec3 blend_formula(vec3 base, vec3 top) {\n" formula "\n}\n"                  \
  "vec4 effect() {\n"                                                            \
  "  vec4 top = source_at(v_local);\n"                                           \
  "  vec3 base = screen_color().rgb;\n"                                          \
  "  return vec4(clamp(blend_formula(base, top.rgb), 0.0, 1.0), top.a * BlendStrength);\n" \
  "}\n"

// The 1/255 floor avoids a division by zero: over a black top, base 0.5 gives 127.5, clamped to 1,
// while base 0 stays 0.
const char* const Divide = BLEND_PROGRAM("return base / max(top, vec3(1.0 / 255.0));");
// Base 0.3 under top 0.5 gives 0.6. The final step forces white where top reaches 1, even over a
// black base, whose quotient alone would be 0.
const char* const Dodge = BLEND_PROGRAM(
    "return mix(min(base / max(1.0 - top, vec3(1.0 / 255.0)), vec3(1.0)), vec3(1.0), step(1.0, top));");
const char* const LinearBurn = BLEND_PROGRAM("return max(base + top - 1.0, vec3(0.0));");
// The base picks the branch: with top 0.6, base 0.25 gives 0.3 and base 0.75 gives 0.8. Both
// branches equal top at base 0.5, so there is no seam.
const char* const Overlay = BLEND_PROGRAM(
    "return mix(2.0 * base * top, 1.0 - 2.0 * (1.0 - base) * (1.0 - top), step(0.5, base));");
const char* const Screen = BLEND_PROGRAM("return 1.0 - (1.0 - base) * (1.0 - top);");
// Top 0.5 leaves the base unchanged. The two curves for d meet at base 0.25, where both give 0.5.
const char* const SoftLight = BLEND_PROGRAM(
    "vec3 d = mix(((16.0 * base - 12.0) * base + 4.0) * base, sqrt(base), step(0.25, base));\n"
    "return mix(base - (1.0 - 2.0 * top) * base * (1.0 - base), base + (2.0 * top - 1.0) * (d - base), step(0.5, top));");
// Burns below top 0.5 and dodges from there on; at 0.5 both give the base itself. Base 0.8 with
// top 0.25 gives 0.6, and so does base 0.3 with top 0.75.
const char* const VividLight = BLEND_PROGRAM(
    "vec3 burn = 1.0 - min((1.0 - base) / max(2.0 * top, vec3(1.0 / 255.0)), vec3(1.0));\n"
    "vec3 dodge = min(base / max(2.0 * (1.0 - top), vec3(1.0 / 255.0)), vec3(1.0));\n"
    "return mix(burn, dodge, step(0.5, top));");
const char* const Multiply = BLEND_PROGRAM("return base * top;");
const char* const Add = BLEND_PROGRAM("return base + top;");
const char* const Subtract = BLEND_PROGRAM("return base - top;");

#undef BLEND_PROGRAM

}  // namespace

const std::vector<ProgramSource>& BlendModePrograms() {
  // An unset GLSL uniform reads as 0, which would make the quad fully transparent, so the strength
  // needs its default of 1.
  static const std::vector<ProgramSource> programs = {
      {"divide_blendmode", Divide, true, {{"BlendStrength", 1.0f}}},
      {"dodge_blendmode", Dodge, true, {{"BlendStrength", 1.0f}}},
      {"linearburn_blendmode", LinearBurn, true, {{"BlendStrength", 1.0f}}},
      {"overlay_blendmode", Overlay, true, {{"BlendStrength", 1.0f}}},
      {"screen_blendmode", Screen, true, {{"BlendStrength", 1.0f}}},
      {"softlight_blendmode", SoftLight, true, {{"BlendStrength", 1.0f}}},
      {"vividlight_blendmode", VividLight, true, {{"BlendStrength", 1.0f}}},
      {"multiply_blendmode", Multiply, true, {{"BlendStrength", 1.0f}}},
      {"add_blendmode", Add, true, {{"BlendStrength", 1.0f}}},
      {"subtract_blendmode", Subtract, true, {{"BlendStrength", 1.0f}}},
      // The scene overlays and the flash rectangle use the same formulas under names of their own.
      {"overlay_blendmode_scene24", Overlay, true, {{"BlendStrength", 1.0f}}},
      {"softlight_blendmode_scene55", SoftLight, true, {{"BlendStrength", 1.0f}}},
      {"divide_blendmode_rect", Divide, true, {{"BlendStrength", 1.0f}}},
  };
  return programs;
}

}  // namespace platform::shaders
