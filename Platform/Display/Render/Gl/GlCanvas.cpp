/*
 * Carries out canvas commands as immediate OpenGL draws. Most commands reduce to DrawQuad, which
 * checks visibility and the clip, lets Begin set up program, textures, uniforms and blending, and
 * then sends four vertices. Clips and masks are stacks on the canvas, and a draw uses just the top
 * of each. Transform, tint, blend mode and material come from the current canvas state, so a
 * caller sets that state before it draws or pushes. Textures, programs and the vertex buffer
 * belong to the renderer and are shared between draws.
 */
#include "Platform/Display/Render/Gl/GlCanvas.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Material.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Render/Gl/GlRenderer.h"
#include "Platform/Display/Render/RecordingCanvas.h"
#include "Platform/Display/Video/VideoFrame.h"

namespace platform {

namespace {

// Each kind of input has its own texture unit, so a draw can use picture, screen copy, mask and
// chroma planes together. Material images take the units from FirstMaterialUnit upwards and cannot
// displace them.
constexpr int TextureUnit = 0;
constexpr int ScreenUnit = 1;
constexpr int MaskUnit = 2;
constexpr int ChromaBUnit = 3;
constexpr int ChromaRUnit = 4;
constexpr int FirstMaterialUnit = 5;

// Add, Sub and Mul leave the target's alpha as it was, while Mix and PremultAlpha accumulate
// coverage. For Sub the colour equation is reversed to target minus source: 0.8 in the target and
// 0.5 at alpha 0.5 give 0.8 - 0.25 = 0.55. Its alpha equation stays an addition, so that the
// factors zero and one keep the target's alpha.
void SetBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Add:
      glBlendEquation(GL_FUNC_ADD);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Sub:
      glBlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Mul:
      glBlendEquation(GL_FUNC_ADD);
      glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
      break;
    case BlendMode::PremultAlpha:
      glBlendEquation(GL_FUNC_ADD);
      glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Mix:
      glBlendEquation(GL_FUNC_ADD);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

// Column-major 3 x 3 of an affine transform.
void ToMatrix(const Transform2D& t, float out[9]) {
  // The triples are columns: where the x axis goes, where the y axis goes, and the translation.
  const double values[9] = {t.a, t.b, 0, t.c, t.d, 0, t.tx, t.ty, 1};
  for (int i = 0; i < 9; ++i) out[i] = static_cast<float>(values[i]);
}

// The mapping of a source rectangle (texture pixels) within a picture part of the given size.
void SourceMapping(const Rect2& source, const TextureRegion& region, double partX, double partY, double partWidth,
                   double partHeight, float origin[2], float extent[2]) {
  // A source from 64 to 128 in a part 256 wide gives u from 0.25 to 0.5. Flipped, the ends swap,
  // so the origin is 0.5 and the extent -0.25; the negative extent is what mirrors the picture.
  // The part's sides must not be zero.
  double u0 = (source.position.x - partX) / partWidth, u1 = (source.End().x - partX) / partWidth;
  double v0 = (source.position.y - partY) / partHeight, v1 = (source.End().y - partY) / partHeight;
  if (region.bFlipH) std::swap(u0, u1);
  if (region.bFlipV) std::swap(v0, v1);
  origin[0] = static_cast<float>(u0);
  origin[1] = static_cast<float>(v0);
  extent[0] = static_cast<float>(u1 - u0);
  extent[1] = static_cast<float>(v1 - v0);
}

// A region with an empty source rectangle stands for the whole texture.
Rect2 WholeSource(const Texture& texture, const TextureRegion& region) {
  return region.Source.size.x > 0 && region.Source.size.y > 0 ? region.Source : Rect2{{0, 0}, texture.GetSize()};
}

}  // namespace

// Returns false when the clip leaves no pixel, and the caller must then skip its draw, as the
// scissor has not been updated. With no clip the test is switched off, since an earlier draw may
// have left it on.
bool GlCanvas::ApplyClip() {
  if (Clips.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return true;
  }
  const Rect2& box = Clips.back();
  // The edges are rounded rather than the size, so two clips that share an edge neither overlap
  // nor leave a gap.
  const long x0 = std::lround(box.position.x), x1 = std::lround(box.End().x);
  const long y0 = std::lround(box.position.y), y1 = std::lround(box.End().y);
  if (x1 <= x0 || y1 <= y0) return false;
  glEnable(GL_SCISSOR_TEST);
  // OpenGL counts the scissor's y from the bottom, the canvas from the top. In a target 720 high,
  // a box from y 100 to 300 starts at 720 - 300 = 420 and is 200 high.
  glScissor(static_cast<GLint>(x0), static_cast<GLint>(Height - y1), static_cast<GLsizei>(x1 - x0),
            static_cast<GLsizei>(y1 - y0));
  return true;
}

GlCanvas::Sampled GlCanvas::Picture(GLuint texture) { return {gl::SourceKind::Picture, {texture, 0, 0}}; }

// Leaves the program bound and ready for a draw call. A material without a program of its own
// draws with the plain one for the source kind. The scissor is not handled here, so callers run
// ApplyClip first.
const gl::Program& GlCanvas::Begin(const Sampled& source, const UvMap& uv, const Color& color) {
  const CanvasState& state = GetState();
  const Material* material = state.ItemMaterial;
  const gl::Program& program = material != nullptr && material->HasProgram()
                                   ? Owner.Programs.ForName(material->GetProgram(), source.Kind)
                                   : Owner.Programs.Plain(source.Kind);
  // The screen copy is requested before any texture is bound below, so that making it cannot
  // disturb this draw's bindings.
  GLuint screen = 0;
  if (program.ReadsScreen()) screen = Owner.ScreenCopy(Width, Height);

  glUseProgram(program.GetId());
  glUniform2f(program.Uniform("u_target_size"), static_cast<float>(Width), static_cast<float>(Height));
  glActiveTexture(GL_TEXTURE0 + TextureUnit);
  glBindTexture(GL_TEXTURE_2D, source.Textures[0]);
  glUniform1i(program.Uniform("u_texture"), TextureUnit);
  if (source.Kind == gl::SourceKind::Video) {
    glActiveTexture(GL_TEXTURE0 + ChromaBUnit);
    glBindTexture(GL_TEXTURE_2D, source.Textures[1]);
    glUniform1i(program.Uniform("u_chroma_b"), ChromaBUnit);
    glActiveTexture(GL_TEXTURE0 + ChromaRUnit);
    glBindTexture(GL_TEXTURE_2D, source.Textures[2]);
    glUniform1i(program.Uniform("u_chroma_r"), ChromaRUnit);
  }
  glUniform4f(program.Uniform("u_uv_rect"), uv.Origin[0], uv.Origin[1], uv.Extent[0], uv.Extent[1]);
  const Color c = state.Modulate * color;
  glUniform4f(program.Uniform("u_color"), static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
              static_cast<float>(c.a));
  glUniform1i(program.Uniform("u_blend"), static_cast<int>(state.Blend));
  if (screen != 0) {
    glActiveTexture(GL_TEXTURE0 + ScreenUnit);
    glBindTexture(GL_TEXTURE_2D, screen);
    glUniform1i(program.Uniform("u_screen"), ScreenUnit);
  }
  // Just the innermost mask is applied; masks further down the stack do not combine with it.
  glUniform1i(program.Uniform("u_masked"), Masks.empty() ? 0 : 1);
  if (!Masks.empty()) {
    const Mask& mask = Masks.back();
    glActiveTexture(GL_TEXTURE0 + MaskUnit);
    glBindTexture(GL_TEXTURE_2D, mask.Texture);
    glUniform1i(program.Uniform("u_mask"), MaskUnit);
    glUniformMatrix3fv(program.Uniform("u_mask_from_canvas"), 1, GL_FALSE, mask.FromCanvas);
    glUniform4fv(program.Uniform("u_mask_uv_rect"), 1, mask.UvRect);
  }

  // Uniforms keep their values in the program between draws. Writing the defaults first stops a
  // value set by one material from leaking into the next, and the material's own parameters then
  // override them.
  if (const shaders::ProgramSource* source = program.GetSource()) {
    for (const shaders::Default& value : source->Defaults) glUniform1f(program.Uniform(value.Name), value.Value);
  }
  int unit = FirstMaterialUnit;
  bool bLutGiven = false;
  if (material != nullptr && program.GetSource() != nullptr) {
    for (const auto& [name, parameter] : material->GetParameters()) {
      const GLint location = program.Uniform(name);
      // A parameter the program does not use has no location and is passed over.
      if (location < 0) continue;
      if (const auto* number = std::get_if<double>(&parameter)) {
        glUniform1f(location, static_cast<float>(*number));
      } else if (const auto* vector = std::get_if<Material::Vector>(&parameter)) {
        switch (vector->Count) {
          case 2: glUniform2fv(location, 1, vector->Values); break;
          case 3: glUniform3fv(location, 1, vector->Values); break;
          default: glUniform4fv(location, 1, vector->Values); break;
        }
      } else if (const auto* image = std::get_if<std::shared_ptr<Texture>>(&parameter); image && *image) {
        // A material image is sampled as one texture, so its first tile alone is bound. An image
        // without tiles takes no unit and does not count as a given table.
        const auto& tiles = Owner.Textures.TilesOf(**image);
        if (tiles.empty()) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, tiles.front().Name);
        glUniform1i(location, unit++);
        bLutGiven = bLutGiven || name == "lut";
      }
    }
  }
  if (!bLutGiven && program.Uniform("lut") >= 0) {
    // A missing table grades nothing: the shader leaves colours alone for a 1 x 1 table.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Owner.White);
    glUniform1i(program.Uniform("lut"), unit);
  }
  glActiveTexture(GL_TEXTURE0);
  SetBlend(state.Blend);
  return program;
}

bool GlCanvas::LeavesTargetAlone(const Color& color) const {
  // The plain program's colour is the source's times this one, and every blend but the
  // premultiplied one then adds nothing to the target and keeps its alpha. A fade starting from
  // nothing draws so until it begins; skipping the draw spares the picture's upload and the
  // driver's work for it, which at start-up stand between the logo level and its first frame.
  const CanvasState& state = GetState();
  // A material's program may compute any colour from its inputs, so a zero alpha proves nothing
  // about its result.
  if (state.ItemMaterial != nullptr && state.ItemMaterial->HasProgram()) return false;
  return state.Blend != BlendMode::PremultAlpha && (state.Modulate * color).a <= 0.0;
}

// The item's transform is applied here on the CPU, so the vertices reach the shader in canvas
// pixels. `quadLocal` travels along as a second coordinate pair, which `uv` maps to the texture.
void GlCanvas::DrawQuad(const Rect2& localRect, const Rect2& quadLocal, const Sampled& source, const UvMap& uv,
                        const Color& color) {
  if (LeavesTargetAlone(color) || !ApplyClip()) return;
  Begin(source, uv, color);
  const Transform2D& t = GetState().Transform;
  // The corners run top left, top right, bottom left, bottom right, the order a triangle strip
  // needs to fill the quad. `locals` must keep the same order.
  const Vec2 corners[4] = {localRect.position, {localRect.End().x, localRect.position.y},
                           {localRect.position.x, localRect.End().y}, localRect.End()};
  const Vec2 locals[4] = {quadLocal.position, {quadLocal.End().x, quadLocal.position.y},
                          {quadLocal.position.x, quadLocal.End().y}, quadLocal.End()};
  float vertices[16];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = t.Apply(corners[i]);
    vertices[i * 4 + 0] = static_cast<float>(p.x);
    vertices[i * 4 + 1] = static_cast<float>(p.y);
    vertices[i * 4 + 2] = static_cast<float>(locals[i].x);
    vertices[i * 4 + 3] = static_cast<float>(locals[i].y);
  }
  glBindBuffer(GL_ARRAY_BUFFER, Owner.VertexBuffer);
  // Each draw gives the shared buffer fresh storage, so earlier draws still waiting on the GPU
  // keep their own vertices.
  glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// A fill is a quad of the white texture, so the tint alone decides its colour.
void GlCanvas::FillRect(const Rect2& rect, const Color& color) {
  DrawQuad(rect, {{0, 0}, {1, 1}}, Picture(Owner.White), {{0, 0}, {1, 1}}, color);
}

void GlCanvas::DrawTexture(const Texture& texture, const Rect2& rect, const TextureRegion& region,
                           const Color& color) {
  // DrawQuad tests this too, but testing before TilesOf is what spares the upload.
  if (LeavesTargetAlone(color)) return;
  const Rect2 source = WholeSource(texture, region);
  // A texture may be held as several tiles. Each one that meets the source rectangle is drawn as
  // its own quad, covering its share of the destination.
  for (const gl::Tile& tile : Owner.Textures.TilesOf(texture)) {
    const Rect2 part = IntersectBoxes(source, {{double(tile.X), double(tile.Y)}, {double(tile.Width), double(tile.Height)}});
    if (part.size.x <= 0 || part.size.y <= 0) continue;
    // Where this part lies in the whole drawn rectangle (0..1), mirrored with the picture.
    double f0 = (part.position.x - source.position.x) / source.size.x, f1 = (part.End().x - source.position.x) / source.size.x;
    double g0 = (part.position.y - source.position.y) / source.size.y, g1 = (part.End().y - source.position.y) / source.size.y;
    // The right side is built as a pair before either value is assigned, so both use the old
    // fractions. For a source 400 wide, a tile from 256 to 400 covers 0.64 to 1, and mirrored 0 to
    // 0.36.
    if (region.bFlipH) std::tie(f0, f1) = std::pair(1.0 - f1, 1.0 - f0);
    if (region.bFlipV) std::tie(g0, g1) = std::pair(1.0 - g1, 1.0 - g0);
    const Rect2 quadLocal{{f0, g0}, {f1 - f0, g1 - g0}};
    const Rect2 local{rect.position + rect.size * quadLocal.position, rect.size * quadLocal.size};
    // The shader maps the whole-rectangle fraction to this tile's coordinates.
    float origin[2], extent[2];
    SourceMapping(part, region, tile.X, tile.Y, tile.Width, tile.Height, origin, extent);
    UvMap uv{};
    for (int axis = 0; axis < 2; ++axis) {
      const double start = axis == 0 ? quadLocal.position.x : quadLocal.position.y;
      const double span = axis == 0 ? quadLocal.size.x : quadLocal.size.y;
      // Solves uv = origin + local * extent for a local range that does not start at 0. With that
      // tile unflipped, u runs 0 to 1 while local runs 0.64 to 1, so the extent is 1 / 0.36 = 2.78
      // and the origin -0.64 * 2.78 = -1.78. The span is above zero because empty parts were
      // skipped.
      uv.Extent[axis] = static_cast<float>(extent[axis] / span);
      uv.Origin[axis] = static_cast<float>(origin[axis] - start * uv.Extent[axis]);
    }
    DrawQuad(local, quadLocal, Picture(tile.Name), uv, color);
  }
}

// The run is drawn at the texture's own size, so just the item's transform can scale it.
void GlCanvas::DrawTextRun(const Texture& glyphs, Vec2 position, const Color& color) {
  DrawTexture(glyphs, {position, glyphs.GetSize()}, {}, color);
}

void GlCanvas::DrawVideoFrame(const VideoFrame& frame, const Rect2& rect, const Color& color) {
  const gl::VideoPlaneStore::Names* planes = Owner.VideoPlanes.TexturesOf(frame);
  if (planes == nullptr) return;
  // The visible picture within the luma plane; the chroma planes cover the same area.
  const VideoPlanes& p = frame.GetPlanes();
  const float width = static_cast<float>(p.Luma.Width), height = static_cast<float>(p.Luma.Height);
  // These are fractions, so one mapping fits planes of different resolution. A picture 720 high at
  // y 8 in a plane 736 high gives the origin 0.011 and the extent 0.978.
  const UvMap uv{{static_cast<float>(p.PictureX) / width, static_cast<float>(p.PictureY) / height},
                 {static_cast<float>(p.PictureWidth) / width, static_cast<float>(p.PictureHeight) / height}};
  DrawQuad(rect, {{0, 0}, {1, 1}}, {gl::SourceKind::Video, {(*planes)[0], (*planes)[1], (*planes)[2]}}, uv, color);
}

// A viewport without a target draws nothing. The mapping starts at v = 1 with extent -1, so the
// top edge of the rectangle samples v = 1 and the bottom edge v = 0.
void GlCanvas::DrawViewport(const Viewport& viewport, const Rect2& rect) {
  const GlRenderer::Target* target = Owner.FindTarget(viewport);
  if (target == nullptr) return;
  // The picture's rows run bottom-up.
  DrawQuad(rect, {{0, 0}, {1, 1}}, Picture(target->ColorTexture), {{0, 1}, {1, -1}}, Color());
}

void GlCanvas::DrawPolyline(const std::vector<Vec2>& points, const Color& color, bool bClosed) {
  if (points.size() < 2 || LeavesTargetAlone(color) || !ApplyClip()) return;
  Begin(Picture(Owner.White), {{0, 0}, {1, 1}}, color);
  std::vector<float> vertices;
  for (const Vec2& point : points) {
    const Vec2 p = GetState().Transform.Apply(point);
    // The points share the quads' layout of four floats. Their local pair stays 0, 0, as the white
    // texture needs no varying coordinate.
    vertices.insert(vertices.end(), {static_cast<float>(p.x), static_cast<float>(p.y), 0.0f, 0.0f});
  }
  glBindBuffer(GL_ARRAY_BUFFER, Owner.VertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(bClosed ? GL_LINE_LOOP : GL_LINE_STRIP, 0, static_cast<GLsizei>(points.size()));
}

// The transform is applied at push time, so later state changes do not move the clip. Each box is
// stored already cut to the one below: 50 to 200 inside 0 to 100 becomes 50 to 100. The top box is
// therefore enough for drawing, and a pop restores the outer clip.
void GlCanvas::PushClip(const Rect2& rect) {
  const Rect2 box = TransformedBox(GetState().Transform, rect);
  Clips.push_back(Clips.empty() ? box : IntersectBoxes(Clips.back(), box));
}

void GlCanvas::PopClip() {
  if (!Clips.empty()) Clips.pop_back();
}

void GlCanvas::PushMask(const Texture& texture, const Rect2& rect, const TextureRegion& region) {
  Mask mask;
  const auto& tiles = Owner.Textures.TilesOf(texture);
  const Rect2 source = WholeSource(texture, region);
  // Without tiles the mask keeps texture 0 but is still pushed, so the matching PopMask does not
  // remove an outer mask.
  if (!tiles.empty()) {
    // Masks are single pictures; one larger than the GPU's limit masks by its first part.
    const gl::Tile& tile = tiles.front();
    mask.Texture = tile.Name;
    SourceMapping(source, region, tile.X, tile.Y, tile.Width, tile.Height, mask.UvRect, mask.UvRect + 2);
  }
  // Canvas pixels to 0..1 over the mask's rectangle.
  const Transform2D toLocal = GetState().Transform.Inverse();
  // The shift comes first, then the scale: in a mask 200 wide at x 100, local x 150 becomes (150 -
  // 100) / 200 = 0.25. A side of zero length gets the scale 0 instead of a division by zero.
  const Transform2D toUnit = Transform2D::Scaling({rect.size.x != 0 ? 1.0 / rect.size.x : 0.0,
                                                   rect.size.y != 0 ? 1.0 / rect.size.y : 0.0}) *
                             Transform2D::Translation(-rect.position);
  ToMatrix(toUnit * toLocal, mask.FromCanvas);
  Masks.push_back(mask);
}

void GlCanvas::PopMask() {
  if (!Masks.empty()) Masks.pop_back();
}

}  // namespace platform
