// The property panes' pictures uiart draws: the clip effects pane's two
// preview-scope buttons (every effect, or those up to the selected one) and
// its four order buttons in their states, the picture of its empty list,
// and the trans-filter pane's three placement buttons in their states.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> PaneArt();
