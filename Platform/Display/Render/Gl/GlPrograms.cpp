/*
 * Builds the canvas shader programs when first asked for and keeps them, one cache for each source
 * kind. A lookup by name tries the cache, then the source lists, then compiles and links; a name
 * that yields no program is answered with the plain one. Building, looking up uniforms and
 * destroying a program call GL, so the owning context must be current. After a lost context the
 * programs have to be abandoned before they are destroyed.
 */
#include "Platform/Display/Render/Gl/GlPrograms.h"

#include <vector>

#include "Platform/Core/Log.h"

namespace platform::gl {

namespace {

// The parts are handed to GL as one source in the given order. `error` is written only on failure,
// and the log kept there is cut to 1023 characters.
GLuint Compile(GLenum kind, const std::vector<const char*>& parts, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = log;
  glDeleteShader(shader);
  return 0;
}

// "ui/Glow.v2.fx" gives "Glow.v2": only the last extension goes. A leading dot is kept, so ".fx"
// stays ".fx" instead of becoming empty.
std::string_view Stem(std::string_view name) {
  const size_t slash = name.rfind('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return name;
}

}  // namespace

Program::~Program() {
  if (Id != 0) glDeleteProgram(Id);
}

GLint Program::Uniform(std::string_view name) const {
  auto it = Locations.find(name);
  if (it != Locations.end()) return it->second;
  // GL needs a terminated string, which a view does not promise. A location of -1 is cached too,
  // so a missing uniform costs one query.
  std::string key(name);
  const GLint location = glGetUniformLocation(Id, key.c_str());
  Locations.emplace(std::move(key), location);
  return location;
}

const shaders::ProgramSource* ProgramStore::FindSource(std::string_view name) {
  const std::string_view stem = Stem(name);
  for (const auto* list : {&shaders::BlendModePrograms(), &shaders::FilterPrograms(), &shaders::PhotoPrograms()}) {
    for (const shaders::ProgramSource& source : *list) {
      if (source.Name == stem) return &source;
    }
  }
  return nullptr;
}

std::unique_ptr<Program> ProgramStore::Build(const char* effect, const shaders::ProgramSource* source, SourceKind kind) {
  std::string error;
  const char* sampling = kind == SourceKind::Video ? shaders::VideoSource : shaders::PictureSource;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, {shaders::CanvasVertex}, error);
  const GLuint fragment =
      vertex ? Compile(GL_FRAGMENT_SHADER, {shaders::CanvasFragmentHead, sampling, effect, shaders::CanvasFragmentMain}, error)
             : 0;
  if (fragment == 0) {
    if (vertex) glDeleteShader(vertex);
    Log::Line("ERROR: Shader " + std::string(source ? source->Name : "plain") + " does not compile: " + error);
    return nullptr;
  }
  const GLuint id = glCreateProgram();
  glAttachShader(id, vertex);
  glAttachShader(id, fragment);
  // Attribute places take effect at link time, so they are bound before it. They must match the
  // vertex array of GlRenderer, which feeds attributes 0 and 1.
  glBindAttribLocation(id, 0, "a_position");
  glBindAttribLocation(id, 1, "a_local");
  glLinkProgram(id);
  // An attached shader is only marked here; GL frees it together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::Line("ERROR: Shader " + std::string(source ? source->Name : "plain") + " does not link");
    glDeleteProgram(id);
    return nullptr;
  }
  return std::make_unique<Program>(id, source);
}

const Program& ProgramStore::Plain(SourceKind kind) {
  std::unique_ptr<Program>& plain = PlainPrograms[static_cast<int>(kind)];
  if (!plain) plain = Build(shaders::PlainEffect, nullptr, kind);
  return *plain;
}

const Program& ProgramStore::ForName(std::string_view name, SourceKind kind) {
  auto& named = Named[static_cast<int>(kind)];
  if (auto it = named.find(name); it != named.end()) return it->second ? *it->second : Plain(kind);
  const shaders::ProgramSource* source = FindSource(name);
  std::unique_ptr<Program> program;
  if (source != nullptr) {
    program = Build(source->Effect, source, kind);
  } else if (ReportedUnknown.insert(std::string(name)).second) {
    Log::Line("ERROR: Unknown shader program " + std::string(name) + ", drawing plainly");
  }
  // A null program is stored as well, so a failed name is not searched or compiled again until
  // ForgetAll. The key is the full name: two paths with the same stem get a program each.
  auto& slot = named[std::string(name)];
  slot = std::move(program);
  return slot ? *slot : Plain(kind);
}

void ProgramStore::ForgetAll() {
  // The objects died with the context; deleting their names now could hit new objects.
  for (int kind = 0; kind < SourceKinds; ++kind) {
    if (PlainPrograms[kind]) PlainPrograms[kind]->Abandon();
    for (auto& [name, program] : Named[kind]) {
      if (program) program->Abandon();
    }
    PlainPrograms[kind].reset();
    Named[kind].clear();
  }
}

}  // namespace platform::gl
