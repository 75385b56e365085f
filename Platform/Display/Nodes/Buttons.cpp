/*
 * Draws the two kinds of button and tracks the mouse for the textured one. Input updates the hover
 * flag, GetShownFace turns the flags into a face, and Draw stretches that face's texture over the
 * box.
 */
#include "Platform/Display/Nodes/Buttons.h"

#include "Platform/Core/Canvas.h"
#include "Platform/Display/Image/Texture.h"

namespace platform {

void FlatButton::Draw(Canvas& canvas) const {
  if (Style) canvas.FillRect({{0, 0}, GetSize()}, Style->Fill);
}

TextureButton::TextureButton(std::string name) : Control(std::move(name)) { SetProcessInput(true); }

void TextureButton::SetFaceTexture(Face face, std::shared_ptr<Texture> texture) {
  Faces[static_cast<int>(face)] = std::move(texture);
}

bool TextureButton::LoadFaceTexture(Face face, std::string_view assetPath) {
  std::shared_ptr<Texture> texture = Texture::Load(assetPath);
  if (!texture) return false;
  SetFaceTexture(face, std::move(texture));
  return true;
}

// Disabled wins over pressed, and pressed over hover. The fallback goes straight to the normal
// face: a disabled, held button without a disabled texture shows Normal, not Pressed.
TextureButton::Face TextureButton::GetShownFace() const {
  Face wanted = Face::Normal;
  if (bDisabled) {
    wanted = Face::Disabled;
  } else if (bPressed) {
    wanted = Face::Pressed;
  } else if (bHovered) {
    wanted = Face::Hover;
  }
  return Faces[static_cast<int>(wanted)] ? wanted : Face::Normal;
}

void TextureButton::Draw(Canvas& canvas) const {
  const std::shared_ptr<Texture>& texture = Faces[static_cast<int>(GetShownFace())];
  if (texture) canvas.DrawTexture(*texture, {{0, 0}, GetSize()}, {}, Color());
}

void TextureButton::Input(InputEvent& event) {
  // Events that are not from a mouse leave the last hover state unchanged.
  if (event.IsMouse()) bHovered = IsVisibleInTree() && HasGlobalPointStrictly(event.Position);
}

}  // namespace platform
