// The property panes' pictures uiart draws: the clip effects pane's two
// preview-scope buttons (every effect, or those up to the selected one) and
// its four order buttons in their states, the picture of its empty list,
// the trans-filter pane's three placement buttons in their states, the
// image, sticker and text panes' two view-mode buttons in theirs, and the
// text page's format buttons (bold, italic, underline, the alignments) and
// style preset button in theirs.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> PaneArt();
