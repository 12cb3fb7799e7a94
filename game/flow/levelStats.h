#pragma once

#include "engine/core/Component.h"

// A level's time and points, kept on its button; nothing reads or writes them.
class levelStats : public engine::Component {
public:
    int LevelTime = 0;
    int LevelPoints = 0;
};
