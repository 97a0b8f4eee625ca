// The effect panels' choice pictures uiart draws from the choices' tables
// (app/panels' data header and the pop-up kinds): the pictures in
// picture's layouts and cells, the page peel's corners, toning's six
// gradings and the transparent screen's 36 views (each the sample scene
// through the choice, as the effect computes it), the zoom window's
// places, Warhol's tiles, the light leak's types, the area shapes, the
// censor's blur and mosaic and the look-up tables' thumbnails (the scene
// through each table's look).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> PanelArt();
