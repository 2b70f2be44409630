// The builders, one to a stage. Their order of work is the order of drawing, and that in which the
// physics meets the bodies, so it is part of the layout. So are bodies that start overlapping.
#pragma once

#include "game/stages/Stage.h"

namespace game {

void training01(Stage& stage);
void training02(Stage& stage);
void training03(Stage& stage);

void stage01(Stage& stage);
void stage02(Stage& stage);
void stage03(Stage& stage);
void stage04(Stage& stage);
void stage05(Stage& stage);
void stage06(Stage& stage);
void stage07(Stage& stage);
void stage08(Stage& stage);
void stage09(Stage& stage);
void stage10(Stage& stage);
void stage11(Stage& stage);
void stage12(Stage& stage);
void stage13(Stage& stage);
void stage14(Stage& stage);
void stage15(Stage& stage);
void stage16(Stage& stage);
void stage17(Stage& stage);
void stage18(Stage& stage);
void stage19(Stage& stage);
void stage20(Stage& stage);
void stage21(Stage& stage);
void stage22(Stage& stage);
void stage23(Stage& stage);
void stage24(Stage& stage);
void stage25(Stage& stage);
void stage26(Stage& stage);
void stage27(Stage& stage);
void stage28(Stage& stage);
void stage29(Stage& stage);
void stage30(Stage& stage);
void stage31(Stage& stage);
void stage32(Stage& stage);
void stage33(Stage& stage);
void stage34(Stage& stage);
void stage35(Stage& stage);
void stage36(Stage& stage);
void stage37(Stage& stage);
void stage38(Stage& stage);

// No stage number leads here, on purpose.
void unselectedStage(Stage& stage);

}  // namespace game
