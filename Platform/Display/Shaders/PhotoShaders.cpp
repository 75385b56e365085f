#include <string>

#include "Platform/Display/Shaders/ShaderSources.h"

namespace platform::shaders {

namespace {

// The album's page curve: the picture lies in the band y_Min..y_Max of the quad, moved up or down
// along x by x2 * x^2 + x1 * x + y_Offset; outside the moved band the quad is transparent.
const char* const WarpFunction = R"glsl(
vec2 warp_local(vec2 local) {
  float low = y_Min, high = y_Max;
  if (high <= low) { low = 0.0; high = 1.0; }
  float shift = x2_Constant * local.x * local.x + x1_Constant * local.x + y_Offset;
  return vec2(local.x, (local.y - low - shift) / (high - low));
}
float inside_unit(vec2 p) { return step(0.0, p.y) * step(p.y, 1.0); }
)glsl";

const char* const WarpUniforms =
    "uniform float x2_Constant;\nuniform float x1_Constant;\nuniform float y_Offset;\n"
    "uniform float y_Min;\nuniform float y_Max;\n";
// The constant variants, for plainer hardware, bend like the album's first slot.
const char* const WarpConstants =
    "const float x2_Constant = -0.025;\nconst float x1_Constant = 0.0125;\nconst float y_Offset = 0.0;\n"
    "const float y_Min = 0.06;\nconst float y_Max = 0.94;\n";

const char* const WarpEffect = R"glsl(
vec4 effect() {
  vec2 p = warp_local(v_local);
  vec4 color = source_at(clamp(p, 0.0, 1.0));
  color.a *= inside_unit(p);
  return color;
}
)glsl";

// The old-photo look: the warp, colour grading by "lut", a warm tint of strength "filter_alpha"
// and a vignette around (vignette_x, vignette_y) that darkens by distance times the contrast,
// lifted by "vignette_removal".
const char* const VintageUniforms =
    "uniform sampler2D lut;\nuniform float filter_alpha;\nuniform float vignette_x;\nuniform float vignette_y;\n"
    "uniform float vignette_constrast;\nuniform float vignette_removal;\n";
const char* const VintageConstants =
    "uniform sampler2D lut;\nconst float filter_alpha = 0.225;\nconst float vignette_x = 0.5;\n"
    "const float vignette_y = 0.62;\nconst float vignette_constrast = 1.2;\nconst float vignette_removal = 1.65;\n";

const char* const VintageEffect = R"glsl(
vec4 effect() {
  vec2 p = warp_local(v_local);
  vec4 color = source_at(clamp(p, 0.0, 1.0));
  color.a *= inside_unit(p);
  vec3 graded = lut_grade(lut, color.rgb);
  graded = mix(graded, graded * vec3(1.0, 0.92, 0.78), clamp(filter_alpha, 0.0, 1.0));
  float vignette = clamp(vignette_removal - vignette_constrast * distance(v_local, vec2(vignette_x, vignette_y)), 0.0, 1.0);
  return vec4(graded * vignette, color.a);
}
)glsl";

const std::string Warp = std::string(WarpUniforms) + WarpFunction + WarpEffect;
const std::string WarpConst = std::string(WarpConstants) + WarpFunction + WarpEffect;
const std::string Vintage = std::string(LutGrading) + WarpUniforms + VintageUniforms + WarpFunction + VintageEffect;
const std::string VintageConst =
    std::string(LutGrading) + WarpConstants + VintageConstants + WarpFunction + VintageEffect;

}  // namespace

const std::vector<ProgramSource>& PhotoPrograms() {
  static const std::vector<ProgramSource> programs = {
      {"imagewarp_01", Warp.c_str(), false, {{"y_Max", 1.0f}}},
      {"imagewarp_01_const", WarpConst.c_str(), false, {}},
      {"vintageimageeffect_01", Vintage.c_str(), false, {{"y_Max", 1.0f}, {"vignette_removal", 1.65f}}},
      {"vintageimageeffect_01_const", VintageConst.c_str(), false, {}},
  };
  return programs;
}

}  // namespace platform::shaders
