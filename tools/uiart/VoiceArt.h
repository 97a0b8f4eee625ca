// The AI voice window's pictures uiart draws: the voices' portraits by sex
// and age group (4401-4407 male child to 60s, 4408-4414 female), the cards'
// favourite stars (4419-4426) and preview icons (4431-4434), and the create
// page's play (4427-4430) and stop (4435-4438) icons.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QImage>

std::vector<std::pair<int, std::function<QImage()>>> VoiceArt();
