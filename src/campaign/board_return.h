// The way back from a train-yard level to the region board, for the failed panel: the board
// keeps the level that was played selected.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/scene/class_table.h"

namespace longshot {

class BoardReturn : public Behaviour {
public:
    void BackToBoard();

    static void describe(ClassTable<BoardReturn>& t);
};

}  // namespace longshot
