// The way back to the region board.
#include "campaign/board_return.h"

#include "platform/runtime/behaviour.h"

namespace longshot {

void BoardReturn::BackToBoard() {
    world().loadScene(SceneId::byName("Station"));
}

void BoardReturn::describe(ClassTable<BoardReturn>& t) {
    t.operation("BackToBoard", &BoardReturn::BackToBoard);
}

}  // namespace longshot
