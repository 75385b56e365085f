#pragma once

#include <memory>
#include <optional>

#include "Platform/Core/CanvasItem.h"

namespace platform {

class Texture;

// How a flat button's face is drawn: its whole box filled with one colour, with sharp edges and
// square corners.
struct FlatStyle {
  static constexpr Color DefaultFill{0.5, 0.5, 0.5, 1.0};
  Color Fill = DefaultFill;
};

// A button whose face, in every state, is its flat style times the node's own tint (a tint of
// (0, 0, 0, 0) makes it invisible while it still has its rectangle); without a style it draws
// nothing. The game's components handle the input; the button keeps the held and disabled states
// they set.
class FlatButton : public Control {
 public:
  explicit FlatButton(std::string name = "FlatButton") : Control(std::move(name)) {}

  void SetStyle(const FlatStyle& style) { Style = style; }
  const std::optional<FlatStyle>& GetStyle() const { return Style; }

  bool IsDisabled() const { return bDisabled; }
  void SetDisabled(bool disabled) { bDisabled = disabled; }
  bool IsPressed() const { return bPressed; }
  void SetPressed(bool pressed) { bPressed = pressed; }

  void Draw(Canvas& canvas) const override;

 private:
  std::optional<FlatStyle> Style;
  bool bDisabled = false;
  bool bPressed = false;
};

// A button drawn from images, each stretched over the whole rectangle whatever its own size: the
// disabled face while disabled, the pressed face while held, the hover face while the mouse is
// over it, else the normal face. A missing face falls back to the normal one.
class TextureButton : public Control {
 public:
  enum class Face { Normal, Pressed, Hover, Disabled };

  explicit TextureButton(std::string name = "TextureButton");

  void SetFaceTexture(Face face, std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& GetFaceTexture(Face face) const { return Faces[static_cast<int>(face)]; }
  // Loads the face from the asset tree; false (the face unchanged, one log line) on failure.
  bool LoadFaceTexture(Face face, std::string_view assetPath);

  bool IsDisabled() const { return bDisabled; }
  void SetDisabled(bool disabled) { bDisabled = disabled; }
  bool IsPressed() const { return bPressed; }
  void SetPressed(bool pressed) { bPressed = pressed; }
  bool IsHovered() const { return bHovered; }

  Face GetShownFace() const;  // the face drawn now, after the fallback to the normal face

  void Draw(Canvas& canvas) const override;

 protected:
  // Follows the mouse without consuming anything; touches never hover.
  void Input(InputEvent& event) override;

 private:
  std::shared_ptr<Texture> Faces[4];
  bool bDisabled = false;
  bool bPressed = false;
  bool bHovered = false;
};

}  // namespace platform
