#include "tools/PlaceholderTree/PictureLabel.h"

#include <optional>

namespace PlaceholderTree {

namespace {

// The words wrapped into lines no wider than the box; nullopt when a word alone is wider.
std::optional<std::vector<std::string>> Wrap(const std::vector<std::string>& Words, int BoxWidth, int Size,
                                             const TextMeasure& Measure) {
  std::vector<std::string> Lines;
  for (const std::string& Word : Words) {
    if (Measure.Width(Word, Size) > BoxWidth) return std::nullopt;
    if (!Lines.empty() && Measure.Width(Lines.back() + " " + Word, Size) <= BoxWidth) {
      Lines.back() += " " + Word;
    } else {
      Lines.push_back(Word);
    }
  }
  return Lines;
}

bool FitsHeight(size_t LineCount, int BoxHeight, int Size, const TextMeasure& Measure) {
  return static_cast<long>(LineCount) * Measure.LineHeight(Size) <= BoxHeight;
}

std::optional<std::vector<std::string>> WrapToFit(const std::vector<std::string>& Words, int BoxWidth, int BoxHeight,
                                                  int Size, const TextMeasure& Measure) {
  auto Lines = Wrap(Words, BoxWidth, Size, Measure);
  if (!Lines || !FitsHeight(Lines->size(), BoxHeight, Size, Measure)) return std::nullopt;
  return Lines;
}

// The longest start of Text that fits the width with Ending after it.
std::string CutToWidth(const std::string& Text, const std::string& Ending, int BoxWidth, int Size,
                       const TextMeasure& Measure) {
  for (size_t Length = Text.size(); Length > 0; --Length) {
    std::string Candidate = Text.substr(0, Length) + Ending;
    if (Measure.Width(Candidate, Size) <= BoxWidth) return Candidate;
  }
  return Measure.Width(Ending, Size) <= BoxWidth ? Ending : std::string();
}

// At the smallest size: the text filled into as many lines as the box holds, a word wider than
// the box broken where it overflows, and the last line ending in "…" when text is left over.
LabelLayout Shorten(const std::vector<std::string>& Words, int BoxWidth, int BoxHeight, int Size,
                    const TextMeasure& Measure) {
  const int LineHeight = Measure.LineHeight(Size);
  const long MostLines = LineHeight > 0 ? BoxHeight / LineHeight : 0;
  LabelLayout Layout{Size, {}, true};
  if (MostLines <= 0) return Layout;
  std::string Text;
  for (const std::string& Word : Words) Text += (Text.empty() ? "" : " ") + Word;
  while (!Text.empty() && static_cast<long>(Layout.Lines.size()) < MostLines) {
    const bool bLastLine = static_cast<long>(Layout.Lines.size()) == MostLines - 1;
    if (Measure.Width(Text, Size) <= BoxWidth) {
      Layout.Lines.push_back(Text);
      Text.clear();
      break;
    }
    if (bLastLine) {
      const std::string Cut = CutToWidth(Text, std::string(Ellipsis), BoxWidth, Size, Measure);
      if (!Cut.empty()) Layout.Lines.push_back(Cut);
      break;
    }
    std::string Line = CutToWidth(Text, "", BoxWidth, Size, Measure);
    if (Line.empty()) break;
    // Prefer to break at the last space of what fits.
    if (const size_t Space = Line.rfind(' '); Space != std::string::npos && Space > 0) Line.resize(Space);
    Text.erase(0, Line.size());
    if (!Text.empty() && Text.front() == ' ') Text.erase(0, 1);
    Layout.Lines.push_back(Line);
  }
  return Layout;
}

}  // namespace

std::vector<std::string> WordsOfName(std::string_view Stem) {
  std::vector<std::string> Words;
  std::string Word;
  for (const char Each : Stem) {
    if (Each == '_' || Each == ' ') {
      if (!Word.empty()) Words.push_back(std::move(Word));
      Word.clear();
    } else {
      Word += Each;
    }
  }
  if (!Word.empty()) Words.push_back(std::move(Word));
  return Words;
}

LabelLayout FitLabel(const std::vector<std::string>& Words, int BoxWidth, int BoxHeight, int LeastSize, int MostSize,
                     const TextMeasure& Measure) {
  if (Words.empty() || BoxWidth <= 0 || BoxHeight <= 0 || LeastSize <= 0) return {};
  if (MostSize < LeastSize) MostSize = LeastSize;
  // Larger letters take more room, so the sizes that fit are the ones up to a largest.
  int Low = LeastSize, High = MostSize;
  std::optional<std::vector<std::string>> Best;
  int BestSize = 0;
  while (Low <= High) {
    const int Size = Low + (High - Low) / 2;
    if (auto Lines = WrapToFit(Words, BoxWidth, BoxHeight, Size, Measure)) {
      Best = std::move(Lines);
      BestSize = Size;
      Low = Size + 1;
    } else {
      High = Size - 1;
    }
  }
  if (Best) return {BestSize, std::move(*Best), false};
  return Shorten(Words, BoxWidth, BoxHeight, LeastSize, Measure);
}

}  // namespace PlaceholderTree
