#pragma once

#include <array>
#include <span>

#include "Platform/Core/Math.h"

// The mailbox lock's model: twelve half-tiles on six knobs. Position p (1 to 12) is the left
// half (odd p) or the right half (even p) of knob (p - 1) / 2; piece n (1 to 12) only ever takes
// positions of its own parity, and no two pieces share one.
namespace MailboxTiles {

inline constexpr int NumPieces = 12;
inline constexpr int NumKnobs = 6;

// The position of piece n at index n - 1.
using Arrangement = std::array<int, NumPieces>;

inline constexpr Arrangement StartPositions{3, 8, 11, 12, 1, 6, 7, 10, 9, 4, 5, 2};
inline constexpr Arrangement SolvedPositions{7, 8, 9, 10, 5, 6, 1, 2, 11, 12, 3, 4};

int KnobOfPosition(int Position);
// The half of the knob that the piece takes there: the left one for odd pieces.
int PositionOnKnob(int Piece, int Knob);
// The first piece whose position is outside 1 to 12, of the other parity or already held by an
// earlier piece; -1 when every position is held once, each by a piece of its own parity.
int FirstMisplacedPiece(const Arrangement& Positions);
// The piece at the position, or -1.
int PieceAt(const Arrangement& Positions, int Position);
// Moves the piece to its half of the knob; the piece found there takes the piece's old position.
// Answers that piece, or -1 when the half was the piece's own.
int DropOnKnob(Arrangement& Positions, int Piece, int Knob);
// The knob whose point is nearest to the point; on equal distances the lower number.
int NearestKnob(std::span<const platform::Vec2, NumKnobs> KnobPoints, platform::Vec2 Point);

}  // namespace MailboxTiles
