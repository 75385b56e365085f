#pragma once

#include <array>
#include <utility>
#include <vector>

// The board behind the electronic door: five bridge pieces resting on stops join contacts 0 to
// 12, and the current runs from the feed (contact 0) across them towards the door lock (12).
// Pieces 1 and 2 bridge the top contact row, pieces 4 and 5 the bottom row, and piece 3 links a
// top contact to a bottom one.
namespace CircuitBoard {

inline constexpr int NumPieces = 5;
inline constexpr int FeedContact = 0;
inline constexpr int DeadEndContact = 11;
inline constexpr int LockContact = 12;
// The current crosses at most this many pieces.
inline constexpr int MaxHops = 5;
inline constexpr int Up = 1;
inline constexpr int Down = -1;

// The contact stop of each piece, piece 1 first; -1 for a piece that rests on no stop.
using ContactStops = std::array<int, NumPieces>;

// One hop from a contact on a side (Up; any other value is down): the next contact (-1 for none)
// and the next side (Up, Down, or 0 when there is no next contact and where a piece entered at
// contact 1 by its left end leads to contact 2, in which case 0 goes on as down).
std::pair<int, int> GetWhichPieceIsConnectedToFuse(const ContactStops& Stops, int MovingDirection, int WhichFuse);

struct Trace {
  // The contacts reached in order, without the feed.
  std::vector<int> Visited;
  bool bReachesLock = false;
};
Trace TraceFuses(const ContactStops& Stops);

}  // namespace CircuitBoard
