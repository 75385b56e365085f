/*
 * Records canvas calls as a list of commands instead of drawing them. Each command copies the
 * state, clip and mask in force at the call, so later pushes and pops do not change it. Textures,
 * video frames and viewports are kept as plain pointers and must outlive their use through the
 * commands.
 */
#include "Platform/Display/Render/RecordingCanvas.h"

#include <algorithm>

#include "Platform/Display/Image/Texture.h"

namespace platform {

// Rotation or mirroring can make any corner the outermost, so all four are compared. A 10 by 4
// rect turned by 90 degrees gives a box 4 wide and 10 high.
Rect2 TransformedBox(const Transform2D& transform, const Rect2& rect) {
  const Vec2 corners[4] = {transform.Apply(rect.position), transform.Apply({rect.End().x, rect.position.y}),
                           transform.Apply({rect.position.x, rect.End().y}), transform.Apply(rect.End())};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo, hi - lo};
}

Rect2 IntersectBoxes(const Rect2& a, const Rect2& b) {
  const Vec2 lo{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
  const Vec2 hi{std::min(a.End().x, b.End().x), std::min(a.End().y, b.End().y)};
  // Boxes that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30 give
  // position 20, width 0.
  return {lo, {std::max(hi.x - lo.x, 0.0), std::max(hi.y - lo.y, 0.0)}};
}

RecordingCanvas::Command RecordingCanvas::Begin(Kind kind, const Rect2& localRect, const Color& color) const {
  Command command;
  command.What = kind;
  command.State = GetState();
  command.LocalRect = localRect;
  command.TargetRect = TransformedBox(GetState().Transform, localRect);
  command.DrawColor = GetState().Modulate * color;
  command.bClipped = !Clips.empty();
  if (command.bClipped) command.Clip = Clips.back();
  command.Mask = Masks.empty() ? nullptr : Masks.back();
  return command;
}

void RecordingCanvas::FillRect(const Rect2& rect, const Color& color) {
  Commands.push_back(Begin(Kind::FillRect, rect, color));
}

void RecordingCanvas::DrawTexture(const Texture& texture, const Rect2& rect, const TextureRegion& region,
                                  const Color& color) {
  Command command = Begin(Kind::Texture, rect, color);
  command.DrawnTexture = &texture;
  command.Region = region;
  Commands.push_back(command);
}

void RecordingCanvas::DrawTextRun(const Texture& glyphs, Vec2 position, const Color& color) {
  // The run has no rect of its own; it takes the glyph texture's size, unscaled, in local units.
  Command command = Begin(Kind::TextRun, {position, glyphs.GetSize()}, color);
  command.DrawnTexture = &glyphs;
  Commands.push_back(command);
}

void RecordingCanvas::DrawVideoFrame(const VideoFrame& frame, const Rect2& rect, const Color& color) {
  Command command = Begin(Kind::Video, rect, color);
  command.DrawnVideo = &frame;
  Commands.push_back(command);
}

void RecordingCanvas::DrawViewport(const Viewport& viewport, const Rect2& rect) {
  Command command = Begin(Kind::Viewport, rect, Color());
  command.DrawnViewport = &viewport;
  Commands.push_back(command);
}

void RecordingCanvas::DrawPolyline(const std::vector<Vec2>& points, const Color& color, bool bClosed) {
  // The rect is left at its default, so the extent of a line has to be taken from Points, which
  // stay in local coordinates.
  Command command = Begin(Kind::Polyline, {}, color);
  command.Points = points;
  // Closing repeats the first point, so a square is recorded with 5 points. An empty list has no
  // front to repeat.
  if (bClosed && !points.empty()) command.Points.push_back(points.front());
  Commands.push_back(command);
}

void RecordingCanvas::PushClip(const Rect2& rect) {
  const Rect2 box = TransformedBox(GetState().Transform, rect);
  // Each entry is already cut by the ones below it, so the top alone is the whole clip. Boxes are
  // stored transformed and do not follow later changes of the transform.
  Clips.push_back(Clips.empty() ? box : IntersectBoxes(Clips.back(), box));
}

void RecordingCanvas::PopClip() {
  // A pop without a push is ignored, since pop_back on an empty vector is undefined.
  if (!Clips.empty()) Clips.pop_back();
}

void RecordingCanvas::PushMask(const Texture& mask, const Rect2& /*rect*/, const TextureRegion& /*region*/) {
  // Only the mask texture is recorded, not its placement, and a command notes just the innermost
  // one.
  Masks.push_back(&mask);
}

void RecordingCanvas::PopMask() {
  if (!Masks.empty()) Masks.pop_back();
}

}  // namespace platform
