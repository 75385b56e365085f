/*
 * Turns a dictionary into text with one entry per line, and reads such text back. Writing goes
 * from WriteDictionary through WriteValue, which picks a form by the value's kind. Reading makes
 * one Parser whose position only moves forward; each reading method returns false on a mismatch,
 * and that ends the whole parse, so a half-read dictionary is never handed out.
 */
#include "Scripts/Manager/SaveStore/SaveTextForm.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

std::string WriteReal(double Val) {
  if (Val == 0.0) return "0.0";  // also negative zero
  // The shortest digits that read back exactly; fixed notation for ordinary magnitudes.
  char Scientific[64];
  const auto Sci = std::to_chars(Scientific, Scientific + sizeof Scientific, Val,
                                 std::chars_format::scientific);
  std::string Text(Scientific, Sci.ptr);
  int Exponent = 0;
  if (const size_t E = Text.find('e'); E != std::string::npos) {
    const char* First = Text.data() + E + 1;
    // from_chars takes a leading minus but no plus, so the plus of "1e+20" has to be stepped over
    // first.
    if (*First == '+') ++First;
    std::from_chars(First, Text.data() + Text.size(), Exponent);
  }
  // 0.5 comes as "5e-01", exponent -1, and is rewritten as "0.5"; 1e20 has exponent 20 and keeps
  // its scientific form.
  if (Exponent >= -4 && Exponent < 16) {
    char Fixed[64];
    const auto Fix = std::to_chars(Fixed, Fixed + sizeof Fixed, Val, std::chars_format::fixed);
    Text.assign(Fixed, Fix.ptr);
  }
  // Fixed notation gives 3.0 as "3", which Number would read as an integer; it becomes "3.0" here.
  if (Text.find_first_of(".e") == std::string::npos) Text += ".0";
  return Text;
}

// Only the backslash and the quote are escaped. A line break goes out as it is, and the parser's
// String accepts it inside the quotes.
std::string WriteString(std::string_view Val) {
  std::string Text = "\"";
  for (const char C : Val) {
    if (C == '\\' || C == '"') Text += '\\';
    Text += C;
  }
  Text += '"';
  return Text;
}

// A cursor over the text; every read checks the end first.
class Parser {
 public:
  explicit Parser(std::string_view Text) : Text(Text) {}

  std::optional<SaveDictionary> Dictionary() {
    SaveDictionary Result;
    SkipSpace();
    if (!Consume('{')) return std::nullopt;
    SkipSpace();
    // The brace is tested again after each comma, so {"a": 1,} is accepted, while {,} fails
    // because a key must open with a quote.
    while (!Consume('}')) {
      std::string Key;
      platform::Variant Val;
      if (!String(Key)) return std::nullopt;
      SkipSpace();
      if (!Consume(':')) return std::nullopt;
      SkipSpace();
      // A repeated key is no error: Set overwrites, so the last value wins and the first position
      // is kept.
      if (!Value(Val) || !Result.Set(Key, std::move(Val))) return std::nullopt;
      SkipSpace();
      if (Consume(',')) {
        SkipSpace();
      } else if (Peek() != '}') {
        return std::nullopt;
      }
    }
    SkipSpace();
    // Only white space may follow the closing brace.
    if (Pos != Text.size()) return std::nullopt;
    return Result;
  }

 private:
  bool AtEnd() const { return Pos >= Text.size(); }
  // The '\0' given at the end matches none of the characters the callers test for, so they need no
  // end check of their own.
  char Peek() const { return AtEnd() ? '\0' : Text[Pos]; }
  bool Consume(char C) {
    if (AtEnd() || Text[Pos] != C) return false;
    ++Pos;
    return true;
  }
  // Compares a prefix only. In "nullx" the word is taken, and Dictionary then fails on the "x",
  // which is neither a comma nor a brace.
  bool ConsumeWord(std::string_view Word) {
    if (Text.substr(Pos).substr(0, Word.size()) != Word) return false;
    Pos += Word.size();
    return true;
  }
  static bool IsDigit(char C) { return C >= '0' && C <= '9'; }
  void SkipSpace() {
    while (!AtEnd() && (Text[Pos] == ' ' || Text[Pos] == '\t' || Text[Pos] == '\r' || Text[Pos] == '\n')) {
      ++Pos;
    }
  }
  void SkipDigits() {
    while (!AtEnd() && IsDigit(Text[Pos])) ++Pos;
  }

  // Appends to Out without clearing it, so callers pass an empty string. Text that ends before the
  // closing quote is refused.
  bool String(std::string& Out) {
    if (!Consume('"')) return false;
    while (!AtEnd()) {
      char C = Text[Pos++];
      if (C == '"') return true;
      if (C == '\\') {
        if (AtEnd()) return false;
        C = Text[Pos++];
        switch (C) {
          case 'b': C = '\b'; break;
          case 't': C = '\t'; break;
          case 'n': C = '\n'; break;
          case 'f': C = '\f'; break;
          case 'r': C = '\r'; break;
          default: break;
        }
      }
      Out += C;
    }
    return false;
  }

  // The spelling decides the kind, not the value: "5" is an integer, "5.0" and "5e0" are reals.
  bool Number(platform::Variant& Out) {
    const size_t Start = Pos;
    Consume('-');
    if (!IsDigit(Peek())) return false;
    SkipDigits();
    bool bIsReal = false;
    if (Consume('.')) {
      bIsReal = true;
      SkipDigits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
      bIsReal = true;
      ++Pos;
      if (!Consume('+')) Consume('-');
      if (!IsDigit(Peek())) return false;
      SkipDigits();
    }
    const char* First = Text.data() + Start;
    const char* Last = Text.data() + Pos;
    if (bIsReal) {
      double Real = 0.0;
      const auto Read = std::from_chars(First, Last, Real);
      // A literal beyond the range of double, such as 1e999, fails here instead of becoming
      // infinite.
      if (Read.ec != std::errc() || Read.ptr != Last || !std::isfinite(Real)) return false;
      Out = Real;
    } else {
      int64_t Integer = 0;
      const auto Read = std::from_chars(First, Last, Integer);
      if (Read.ec != std::errc() || Read.ptr != Last) return false;
      Out = Integer;
    }
    return true;
  }

  bool Int32(int32_t& Out) {
    platform::Variant Read;
    if (!Number(Read) || !Read.IsInt()) return false;
    const int64_t Val = Read.AsInt();
    // 3000000000 fits the 64-bit read but not a vector component; it is refused rather than
    // wrapped by the cast.
    if (Val < std::numeric_limits<int32_t>::min() || Val > std::numeric_limits<int32_t>::max()) {
      return false;
    }
    Out = static_cast<int32_t>(Val);
    return true;
  }

  bool Pair(platform::Variant& Out) {
    platform::Vec2i Val;
    SkipSpace();
    if (!Consume('(')) return false;
    SkipSpace();
    if (!Int32(Val.x)) return false;
    SkipSpace();
    if (!Consume(',')) return false;
    SkipSpace();
    if (!Int32(Val.y)) return false;
    SkipSpace();
    if (!Consume(')')) return false;
    Out = Val;
    return true;
  }

  bool Value(platform::Variant& Out) {
    const char C = Peek();
    if (C == '"') {
      std::string Val;
      if (!String(Val)) return false;
      Out = std::move(Val);
      return true;
    }
    if (C == '-' || IsDigit(C)) return Number(Out);
    if (ConsumeWord("null")) {
      Out = nullptr;
      return true;
    }
    if (ConsumeWord("true")) {
      Out = true;
      return true;
    }
    if (ConsumeWord("false")) {
      Out = false;
      return true;
    }
    if (ConsumeWord("Vector2i")) return Pair(Out);
    return false;
  }

  std::string_view Text;
  size_t Pos = 0;
};

}  // namespace

std::string SaveTextForm::WriteValue(const platform::Variant& Val) {
  using Kind = platform::Variant::Kind;
  switch (Val.GetKind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return Val.AsBool() ? "true" : "false";
    case Kind::Int: return std::to_string(Val.AsInt());
    case Kind::Real: return WriteReal(Val.AsReal());
    case Kind::String: return WriteString(Val.AsString());
    case Kind::Vec2i: {
      const platform::Vec2i Pair = Val.AsVec2i();
      return "Vector2i(" + std::to_string(Pair.x) + ", " + std::to_string(Pair.y) + ")";
    }
  }
  return "null";
}

std::string SaveTextForm::WriteDictionary(const SaveDictionary& Dictionary) {
  std::string Text = "{\n";
  const auto& Entries = Dictionary.GetEntries();
  for (size_t Index = 0; Index < Entries.size(); ++Index) {
    Text += WriteString(Entries[Index].first);
    Text += ": ";
    Text += WriteValue(Entries[Index].second);
    // The comma stands only between entries. An empty dictionary gives the two braces on two
    // lines, which parse back as empty.
    Text += Index + 1 < Entries.size() ? ",\n" : "\n";
  }
  Text += "}";
  return Text;
}

std::optional<SaveDictionary> SaveTextForm::ParseDictionary(std::string_view Text) {
  return Parser(Text).Dictionary();
}
