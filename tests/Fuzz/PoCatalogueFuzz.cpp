// The translation catalogue reader. A catalogue it accepts holds no empty key or text, and
// written back as a plain PO file it reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "Platform/Core/Translation.h"

namespace {

std::string Quoted(std::string_view Text) {
  std::string Out = "\"";
  for (const char C : Text) {
    switch (C) {
      case '\\': Out += "\\\\"; break;
      case '"': Out += "\\\""; break;
      case '\n': Out += "\\n"; break;
      case '\t': Out += "\\t"; break;
      case '\r': Out += "\\r"; break;
      default: Out += C; break;
    }
  }
  return Out + "\"";
}

std::string WritePo(const platform::Translation::Catalogue& Catalogue) {
  std::string Text;
  for (const auto& [Id, Message] : Catalogue) Text += "msgid " + Quoted(Id) + "\nmsgstr " + Quoted(Message) + "\n\n";
  return Text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const auto Catalogue = platform::Translation::ParsePo(std::string_view(reinterpret_cast<const char*>(Data), Size));
  if (!Catalogue) return 0;
  for (const auto& [Id, Message] : *Catalogue) {
    FuzzRequire(!Id.empty() && !Message.empty(), "no empty key or text in a catalogue");
  }
  const auto Again = platform::Translation::ParsePo(WritePo(*Catalogue));
  FuzzRequire(Again.has_value() && *Again == *Catalogue, "a written catalogue reads back unchanged");
  return 0;
}
