// Small things that stage scenes, zoom views and item views all need.
#pragma once

#include <deque>

#include "game/puzzle/Numbered.h"
#include "game/shell/Shortcuts.h"

namespace tovra {

class Pro;

/// The flags that a stage's scene, views and conversations share.
Pro& pro();

/// The player has come back from the map to a fragment stage whose fragment is already found. It then offers
/// talks only. A replay from the history is no revisit.
bool isRevisit();

/// Makes a clip a tap area as a whole, with the key that `keyOf` gives its handler.
void onKeyedTap(rt::Clip& area, int key, TapHandler handler);

/// The most notes that a stage's scene has, `mc_aside1` to `mc_aside24`; its views and item cards have tap
/// areas for the same notes.
constexpr int kSceneNotes = 24;
/// Taps on the note areas `mc_aside<n>HitArea` of a view or an item card raise the scene's note n in `note`.
void raiseNotesOnTap(const OptionalClips& areas, int& note);

/// Whether the item that the player let go, `dragged`, fell on `area`, shown or hidden.
bool droppedOn(const rt::DisplayObject* area, const rt::DisplayObject& dragged);
/// How far above the finger a dragged item rides.
constexpr double kDragLift = 50;
/// Whether the dragged item, or the finger under it, was let go on the area: for a thin thing such as a roof,
/// which the finger may reach while the item is seen above it.
bool droppedOnOrUnder(const rt::DisplayObject* area, const rt::DisplayObject& dragged);

/// Items that a view hands out one after another, each when the pop-up of the one before has closed.
class ItemQueue {
 public:
  int notifyParentNextItemGetFlg = 0;
  bool isNextItem() const { return !nextItemList.empty(); }
  /// Takes the first; 0 when there is none.
  int getNextItemList();

 protected:
  void queueItem(int itemNo);

 private:
  std::deque<int> nextItemList;
};

}  // namespace tovra
