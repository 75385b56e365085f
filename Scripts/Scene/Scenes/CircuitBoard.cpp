/*
 * Follows the current across the board one hop at a time. TraceFuses starts at the feed looking
 * up, and passes the contact and side it gets from GetWhichPieceIsConnectedToFuse into the next
 * call, which picks HopUp or HopDown by that side. Bridge ends are row positions, which the small
 * helpers translate to and from contact numbers. Nothing is kept between calls, so the stops alone
 * decide the result.
 */
#include "Scripts/Scene/Scenes/CircuitBoard.h"

#include <algorithm>

namespace CircuitBoard {

namespace {

constexpr int NoContact = -1;
constexpr int LinkPiece = 2;
// Pieces by index: the top row's two bridges, then the bottom row's in the order they are tried.
constexpr int TopPieces[] = {0, 1};
constexpr int BottomPieces[] = {3, 4};
// How many contact positions a bridge spans (the link spans none of a row).
constexpr int Widths[NumPieces] = {3, 4, 0, 4, 2};

int TopPositionToContact(int Position) {
  if (Position >= 0 && Position <= 6) return Position;
  return Position == 7 ? DeadEndContact : NoContact;
}

// Bottom positions 0 to 7 are contacts 1, 2, 7, 8, 9, 10, 11 and 12, so the numbering jumps after
// position 1.
int BottomPositionToContact(int Position) {
  if (Position == 0 || Position == 1) return Position + 1;
  if (Position >= 2 && Position <= 5) return Position + 5;
  if (Position == 6) return DeadEndContact;
  return Position == 7 ? LockContact : NoContact;
}

int BottomPositionOfContact(int Contact) {
  if (Contact >= 1 && Contact <= 2) return Contact - 1;
  if (Contact >= 7 && Contact <= 10) return Contact - 5;
  return NoContact;
}

int LeftEnd(const ContactStops& Stops, int Piece) { return Stops[static_cast<size_t>(Piece)]; }
int RightEnd(const ContactStops& Stops, int Piece) {
  return Stops[static_cast<size_t>(Piece)] + Widths[Piece] - 1;
}
// A piece off the board must be ruled out before its ends are compared: piece 0 at -1 would seem
// to end at -1 + 3 - 1 = 1 and match contact 1.
bool IsResting(const ContactStops& Stops, int Piece) { return Stops[static_cast<size_t>(Piece)] >= 0; }

std::pair<int, int> HopUp(const ContactStops& Stops, int Contact) {
  if (Contact >= 0 && Contact <= 6) {
    int Next = NoContact;
    for (const int Piece : TopPieces) {
      if (IsResting(Stops, Piece) && LeftEnd(Stops, Piece) == Contact) {
        Next = TopPositionToContact(RightEnd(Stops, Piece));
        break;
      }
    }
    // A piece ending here takes the current back to its left end, whatever the first pass found.
    for (const int Piece : TopPieces) {
      if (IsResting(Stops, Piece) && RightEnd(Stops, Piece) == Contact) {
        Next = TopPositionToContact(LeftEnd(Stops, Piece));
        break;
      }
    }
    return {Next, Next == NoContact ? 0 : Down};
  }
  // The link at stop s joins top contact s + 3 to bottom contact s + 8, the same pairing as in
  // HopDown: stop 1 joins 4 and 9.
  if (Contact >= 7 && Contact <= 10 && IsResting(Stops, LinkPiece) && Stops[LinkPiece] == Contact - 8) return {Contact - 5, Up};
  return {NoContact, 0};
}

std::pair<int, int> HopDown(const ContactStops& Stops, int Contact) {
  if (Contact >= 3 && Contact <= 6) {
    if (IsResting(Stops, LinkPiece) && Stops[LinkPiece] == Contact - 3) return {Contact + 5, Down};
    return {NoContact, 0};
  }
  const int Position = BottomPositionOfContact(Contact);
  if (Position == NoContact) return {NoContact, 0};
  for (const int Piece : BottomPieces) {
    if (!IsResting(Stops, Piece)) continue;
    if (LeftEnd(Stops, Piece) == Position) {
      const int Next = BottomPositionToContact(RightEnd(Stops, Piece));
      // The short piece laid over contacts 1 and 2 carries the current on along the bottom row.
      return {Next, Contact == 1 && Next == 2 ? 0 : Up};
    }
    if (RightEnd(Stops, Piece) == Position) return {BottomPositionToContact(LeftEnd(Stops, Piece)), Up};
  }
  return {NoContact, 0};
}

}  // namespace

std::pair<int, int> GetWhichPieceIsConnectedToFuse(const ContactStops& Stops, int MovingDirection, int WhichFuse) {
  return MovingDirection == Up ? HopUp(Stops, WhichFuse) : HopDown(Stops, WhichFuse);
}

// Stops {0, 1, 1, 4, 0} lead from 0 to 2, 1, 4, 9 and 12, crossing each of the five pieces once
// and reaching the lock on the last hop allowed.
Trace TraceFuses(const ContactStops& Stops) {
  Trace Result;
  int Contact = FeedContact;
  int Side = Up;
  for (int Hop = 0; Hop < MaxHops; ++Hop) {
    const auto [Next, NextSide] = GetWhichPieceIsConnectedToFuse(Stops, Side, Contact);
    if (Next == NoContact) break;
    if (std::find(Result.Visited.begin(), Result.Visited.end(), Next) != Result.Visited.end()) break;
    if (Next == LockContact) {
      Result.Visited.push_back(Next);
      Result.bReachesLock = true;
      break;
    }
    // Tested before the push, so the dead end stays out of Visited, whereas the lock is recorded.
    if (Next == DeadEndContact) break;
    Result.Visited.push_back(Next);
    Contact = Next;
    Side = NextSide;
  }
  return Result;
}

}  // namespace CircuitBoard
