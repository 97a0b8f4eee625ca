// The home screen's pictures uiart draws: the header's mark (3485), back
// arrow (3475-3478), update mark (3503) and backup button (4044-4047); the
// control bar's new-project plus (3499-3502), notice bell (3896-3899),
// tutorial play (3504-3507), guide book (3487-3490) and help centre bubble
// (3479-3482); the empty state (3508, 485 × 165); the pager's bar (3704,
// 30 × 6) and dot (3703, 6 × 6); the two offline slides (5030, 5031,
// 994 × 220); the backup list's picture (4048, 80 × 80); the information
// dialog's program picture (3331, 108 × 108) and the update dialog's banner
// (3451, 302 × 48); the notice window's
// step pictures (5021-5023, 938 × 703), next arrow (3663-3666) and close
// cross (2907-2909, 30 × 30). Images by state: normal, hot, pressed, disabled.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> HomeArt();
// The information dialog's program picture at size x size: the desktop icon.
QImage ProgramIcon(int size);
