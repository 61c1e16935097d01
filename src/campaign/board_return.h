// The way back from a region's level to the region board, for the failed panel: the board
// keeps the level that was played selected.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

class BoardReturn : public Behaviour {
public:
    void BackToBoard();

    static void describe(ClassTable<BoardReturn>& t);
};

}  // namespace longshot
