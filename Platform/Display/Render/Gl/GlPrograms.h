#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Platform/Display/Shaders/ShaderSources.h"

namespace platform::gl {

// A linked canvas program and the places of its uniforms.
class Program {
 public:
  Program(GLuint id, const shaders::ProgramSource* source) : Id(id), Source(source) {}
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  GLuint GetId() const { return Id; }
  bool ReadsScreen() const { return Source != nullptr && Source->bReadsScreen; }
  const shaders::ProgramSource* GetSource() const { return Source; }
  GLint Uniform(std::string_view name) const;  // -1 when the program has none of that name
  // Lets go of the GL object without deleting it (it died with a lost context).
  void Abandon() { Id = 0; }

 private:
  GLuint Id;
  const shaders::ProgramSource* Source;  // null for the plain program
  mutable std::map<std::string, GLint, std::less<>> Locations;
};

// What a program samples: a picture, or the three planes of a video frame.
enum class SourceKind { Picture, Video };

// Builds programs on first use, by the game's shader names (matched by the last path part, an
// extension ignored), in the form for the source drawn. An unknown name logs once and draws
// plainly.
class ProgramStore {
 public:
  const Program& Plain(SourceKind kind = SourceKind::Picture);
  const Program& ForName(std::string_view name, SourceKind kind = SourceKind::Picture);
  void ForgetAll();  // after a lost context

  static const shaders::ProgramSource* FindSource(std::string_view name);

 private:
  static constexpr int SourceKinds = 2;
  std::unique_ptr<Program> Build(const char* effect, const shaders::ProgramSource* source, SourceKind kind);

  std::unique_ptr<Program> PlainPrograms[SourceKinds];
  std::map<std::string, std::unique_ptr<Program>, std::less<>> Named[SourceKinds];
  std::set<std::string, std::less<>> ReportedUnknown;
};

}  // namespace platform::gl
