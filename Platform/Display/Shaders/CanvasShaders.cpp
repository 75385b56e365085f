/*
 * Holds the GLSL pieces from which a canvas program is joined. The order matters because GLSL
 * wants a function declared before it is called: the head declares the uniforms, a source defines
 * source_at, the effect calls it, and the main calls effect. Masking and the multiply adjustment
 * sit in the main, so they apply to whichever effect is used.
 */
#include "Platform/Display/Shaders/ShaderSources.h"

namespace platform::shaders {

// Maps target pixels to clip space and turns y over: in an 800 x 600 target, pixel (200, 150)
// becomes (-0.5, 0.5).
const char* const CanvasVertex = R"glsl(#version 300 es
layout(location = 0) in vec2 a_position;  // target pixels, y down
layout(location = 1) in vec2 a_local;     // 0..1 over the quad
uniform vec2 u_target_size;
out vec2 v_local;
out vec2 v_canvas;
void main() {
  v_local = a_local;
  v_canvas = a_position;
  gl_Position = vec4(a_position.x / u_target_size.x * 2.0 - 1.0, 1.0 - a_position.y / u_target_size.y * 2.0, 0.0, 1.0);
}
)glsl";

// The version directive must be the very first text of a shader, so no newline may precede it here
// and this piece must come first.
const char* const CanvasFragmentHead = R"glsl(#version 300 es
precision highp float;
in vec2 v_local;
in vec2 v_canvas;
uniform sampler2D u_texture;  // the picture, or a video's luma plane
uniform vec4 u_uv_rect;  // texture origin and extent of the quad (negative extents mirror)
uniform vec4 u_color;
uniform sampler2D u_screen;
uniform vec2 u_target_size;
uniform int u_masked;
uniform sampler2D u_mask;
uniform mat3 u_mask_from_canvas;
uniform vec4 u_mask_uv_rect;
uniform int u_blend;  // 0 mix, 1 add, 2 sub, 3 multiply, 4 premultiplied
out vec4 frag_color;

vec4 screen_color() { return texture(u_screen, gl_FragCoord.xy / u_target_size); }
)glsl";

// With origin x 1 and extent x -1, local x 0.25 samples texture x 0.75, which mirrors the picture.
const char* const PictureSource = R"glsl(
vec4 source_at(vec2 local) { return texture(u_texture, u_uv_rect.xy + local * u_uv_rect.zw) * u_color; }
)glsl";

// The same BT.601 studio-range conversion as the CPU's (VideoPlanes::ToImage), on 0..255 values.
// The chroma planes cover the luma plane's area, so one texture coordinate serves all three.
const char* const VideoSource = R"glsl(
uniform sampler2D u_chroma_b;
uniform sampler2D u_chroma_r;
vec4 source_at(vec2 local) {
  vec2 uv = u_uv_rect.xy + local * u_uv_rect.zw;
  float y = (texture(u_texture, uv).r * 255.0 - 16.0) * 1.164383;
  float cb = texture(u_chroma_b, uv).r * 255.0 - 128.0;
  float cr = texture(u_chroma_r, uv).r * 255.0 - 128.0;
  vec3 rgb = vec3(y + 1.596027 * cr, y - 0.391762 * cb - 0.812968 * cr, y + 2.017232 * cb) / 255.0;
  return vec4(clamp(rgb, 0.0, 1.0), 1.0) * u_color;
}
)glsl";

const char* const CanvasFragmentMain = R"glsl(
void main() {
  vec4 color = effect();
  if (u_masked != 0) {
    vec2 m = (u_mask_from_canvas * vec3(v_canvas, 1.0)).xy;
    float inside = step(0.0, m.x) * step(m.x, 1.0) * step(0.0, m.y) * step(m.y, 1.0);
    color.a *= inside * texture(u_mask, u_mask_uv_rect.xy + m * u_mask_uv_rect.zw).a;
  }
  if (u_blend == 3) color = vec4(mix(vec3(1.0), color.rgb, color.a), color.a);
  frag_color = color;
}
)glsl";

const char* const PlainEffect = R"glsl(
vec4 effect() { return source_at(v_local); }
)glsl";

}  // namespace platform::shaders
