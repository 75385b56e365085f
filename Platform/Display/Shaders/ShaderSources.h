#pragma once

#include <string_view>
#include <vector>

namespace platform::shaders {

// The canvas shader frame: every program draws a quad whose fragments call `vec4 effect()`.
// Helpers the effects may use: `source_at(local)` (the drawn texture at a point of the quad,
// times the draw colour), `screen_color()` (what lies beneath this fragment), `v_local` (0..1
// over the quad) and `u_target_size` (pixels). A fragment shader is the head, one of the two
// sources (`source_at` of a picture, or of a video frame's planes), the effect and the main.
extern const char* const CanvasVertex;
extern const char* const CanvasFragmentHead;
extern const char* const PictureSource;
extern const char* const VideoSource;
extern const char* const CanvasFragmentMain;
extern const char* const PlainEffect;
// `vec3 lut_grade(sampler2D table, vec3 color)`: colour grading by a lookup-table picture.
extern const char* const LutGrading;

struct Default {
  const char* Name;
  float Value;
};

// One program of the game's shader names. The name is matched by its last path part.
struct ProgramSource {
  std::string_view Name;
  const char* Effect;
  bool bReadsScreen;  // draws from a copy of everything drawn before it
  std::vector<Default> Defaults;  // values of parameters the material leaves unset
};

const std::vector<ProgramSource>& BlendModePrograms();
const std::vector<ProgramSource>& FilterPrograms();
const std::vector<ProgramSource>& PhotoPrograms();

}  // namespace platform::shaders
