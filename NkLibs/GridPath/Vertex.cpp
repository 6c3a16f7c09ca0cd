#include "NkLibs/GridPath/Vertex.h"

#include <limits>
#include <utility>

namespace GridPath {

constinit Vertex Vertex::_nil(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                              std::numeric_limits<double>::lowest());

Vertex* Vertex::Pop() {
  // Each round merges the children in pairs, and one that is left over goes first in the next.
  Vertex* head = std::exchange(Left, NIL);
  while (head->Right != NIL) {
    Vertex* rest = head;
    for (Vertex** tail = &head; rest->Right != NIL; tail = &(*tail)->Right) {
      Vertex* first = rest;
      rest = first->Right->Right;
      *tail = first->Merge(first->Right);
    }
    if (rest != NIL) rest->Right = std::exchange(head, rest);
  }
  head->Parent = NIL;
  return head;
}

Vertex* Vertex::DecreaseKey(Vertex* p) {
  // NIL is lighter than any vertex, so this also holds for the root.
  Vertex* previous = p->Parent;
  if (previous->Weight < p->Weight) return this;

  p->Right->Parent = previous;
  (previous->Left == p ? previous->Left : previous->Right) = p->Right;
  if (Weight <= p->Weight) return Adopt(p);
  p->Parent = NIL;
  return p->Link(this);
}

void Vertex::Clear() {
  for (Vertex* v = this; v; v = std::exchange(v->NextFree, nullptr)) {
    v->State = 0;
    v->Left = v->Right = v->Parent = NIL;
  }
}

}  // namespace GridPath
