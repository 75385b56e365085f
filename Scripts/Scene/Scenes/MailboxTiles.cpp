/*
 * Works out moves on tile arrangements held by the caller. DropOnKnob is the one function that
 * changes an arrangement: it gets the target from PositionOnKnob and the piece there from PieceAt,
 * then swaps the two. Both have the same parity, so a valid arrangement still passes
 * FirstMisplacedPiece afterwards.
 */
#include "Scripts/Scene/Scenes/MailboxTiles.h"

namespace MailboxTiles {

int KnobOfPosition(int Position) { return (Position - 1) / 2; }

int PositionOnKnob(int Piece, int Knob) { return Piece % 2 == 1 ? 2 * Knob + 1 : 2 * Knob + 2; }

int FirstMisplacedPiece(const Arrangement& Positions) {
  std::array<bool, NumPieces> bTaken{};
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    const int Position = Positions[static_cast<size_t>(Piece - 1)];
    // The range test comes first because the position serves as an index into bTaken below.
    if (Position < 1 || Position > NumPieces || Position % 2 != Piece % 2) return Piece;
    if (bTaken[static_cast<size_t>(Position - 1)]) return Piece;
    bTaken[static_cast<size_t>(Position - 1)] = true;
  }
  return -1;
}

int PieceAt(const Arrangement& Positions, int Position) {
  for (int Piece = 1; Piece <= NumPieces; ++Piece) {
    if (Positions[static_cast<size_t>(Piece - 1)] == Position) return Piece;
  }
  return -1;
}

int DropOnKnob(Arrangement& Positions, int Piece, int Knob) {
  int& Own = Positions[static_cast<size_t>(Piece - 1)];
  const int Target = PositionOnKnob(Piece, Knob);
  // Without this return PieceAt would find the piece itself and report it as swapped.
  if (Target == Own) return -1;
  const int Other = PieceAt(Positions, Target);
  // The other piece must take Own before Own is overwritten. From StartPositions, piece 1 dropped
  // on knob 3 goes from 3 to 7, and piece 7 gets 3.
  if (Other > 0) Positions[static_cast<size_t>(Other - 1)] = Own;
  Own = Target;
  return Other;
}

int NearestKnob(std::span<const platform::Vec2, NumKnobs> KnobPoints, platform::Vec2 Point) {
  int Nearest = 0;
  double NearestDistance = Point.DistanceTo(KnobPoints[0]);
  for (int Knob = 1; Knob < NumKnobs; ++Knob) {
    const double Distance = Point.DistanceTo(KnobPoints[static_cast<size_t>(Knob)]);
    if (Distance < NearestDistance) {
      Nearest = Knob;
      NearestDistance = Distance;
    }
  }
  return Nearest;
}

}  // namespace MailboxTiles
